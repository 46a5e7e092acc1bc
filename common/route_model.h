#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int kMaxRoutes = 1500;
constexpr int kMaxRouteEntries = 320;  // terminator included
constexpr int kRouteEnd = 9999;

// A stored route: start road, start crossing, each crossing turned at or passed, then 9999.
struct Route {
    std::string Title = std::string(80, ' ');  // exactly 80 characters
    std::string Number = std::string(6, ' ');  // exactly 6 characters
    float Miles = 0;
    float Feet = 0;
    std::vector<int16_t> Pts;  // Pts[0] is entry 1; the last entry is 9999

    int Npts() const { return static_cast<int>(Pts.size()); }
};

struct RouteTable {
    std::vector<Route> Routes;  // Routes[0] is route 1
    // Route_Order[k]: route index (1-based) shown on line k of the route list; [0] is the header, 0.
    std::vector<int> Route_Order = std::vector<int>(1, 0);

    // When the routes file exists but could not be read: the name it is moved to before the table is
    // first written over it, so a file the program failed to read is never lost. Empty otherwise.
    std::string keepUnreadAs;

    // Routes are written as soon as they are saved; the backup the rider may ask for on leaving is still
    // the file as it was before the first of these writes. `storedThisRun` says one happened, and
    // `fileBeforeStores` holds the file's bytes from before it (nothing when there was no file).
    bool storedThisRun = false;
    std::optional<std::string> fileBeforeStores;

    int Route_Count() const { return static_cast<int>(Routes.size()); }
    const Route& At(int i) const { return Routes[static_cast<size_t>(i - 1)]; }
    Route& At(int i) { return Routes[static_cast<size_t>(i - 1)]; }
};
