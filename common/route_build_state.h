#pragma once
#include <cstdint>
#include <vector>

#include "common/route_model.h"
#include "common/track.h"
#include "common/units.h"

constexpr int kMaxWorkEntries = kMaxRouteEntries - 1;  // the 9999 that saving adds needs the last place

// How the route list was begun: by choosing a start road (creation) or by tracing a whole list again
// (Modify, Undo, Reverse). The head lines differ slightly between the two.
enum class BuildListHead { Creation, Rebuilt };

struct RouteBuilder {
    std::vector<int16_t> Work_Pts;  // start road, start crossroad, each crossroad chosen; no 9999
    int Cur_Area = 0;               // 1-based area chosen on the overview
    int Highlight_Line = 0;         // crossroad line highlighted under the cursor
    int Highlight_Road = 0;
    int Highlight_Pt = 0;
    BuildListHead head = BuildListHead::Creation;
    // The units the lists and the top line show (the routes keep miles and feet); the window sets it.
    UnitSystem units = UnitSystem::Imperial;
    // The crossroad listing gives distances from the point the route stands at (after a choice), not
    // from the road's start (after a whole list was traced again).
    bool crossroadsFromPoint = false;
    // The entries added at once by "route to here": where each such leg begins and ends in Work_Pts,
    // so that Undo takes the whole leg back.
    struct Leg {
        int from = 0;
        int to = 0;
    };
    std::vector<Leg> Legs;
    // The trace of the route under construction. It is the builder's own: the route shown before
    // creation began, and the one the sheets print, stay in the session's track untouched.
    TrackState track;

    int Work_Count() const { return static_cast<int>(Work_Pts.size()); }
};
