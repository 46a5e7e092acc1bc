#pragma once
#include <array>
#include <string>

#include "common/units.h"

// The settings file in the home folder.
constexpr const char* kIniFileName = "RWv30.INI";

constexpr int kMaxBikes = 10;
constexpr int kMaxKeywords = 20;
constexpr int kMaxRideLogs = 9;

struct Bike {
    std::string Bike_name = "add new bike";
    std::string Bike_type = "road";
    float Bike_weight = 25;  // pounds
    std::string Tire_size = "700 x 25";
    float Tire_diam = 27;  // inches
    std::string Front_gears = "42,52";
    std::string Rear_gears = "12,14,16,19,22,26";
};

// The values of the settings file, filled with the built-in defaults.
struct Settings {
    // Relative folders are taken from the home folder.
    std::string path = "./";
    std::string Lpath = "./LISTINGS/";
    int Database = 0;
    int Topomaps = 0;
    std::string Background_Picture = "./BACKGRD.BMP";
    std::string Font1_name = "Arial";
    std::string Font2_name = "Courier New";
    float Size1S = 7.5f, Size1M = 9.75f, Size1L = 12.75f;
    float Size2S = 7.5f, Size2M = 9.75f, Size2L = 12.75f;
    int Character = 1;
    std::string Font3_name = "Courier New";
    float Font3_size = 12;
    int P_bold = -1;
    int Line_max = 57;
    float Rider_weight = 150;  // pounds
    float Rider_power = 100;   // lb-miles/hour, 375 = 1 hp
    // How "route to here" finds its way: "short", "flat" or "quiet". Written only when not "short",
    // so files of riders who never chose stay as they were.
    std::string Route_prefer = "short";
    // What the rider reads and types; stored figures stay imperial. Written only when metric.
    UnitSystem Units = UnitSystem::Imperial;
    // Ride-log titles by number 1..9; index 0 unused.
    std::array<std::string, kMaxRideLogs + 1> RideLog{};
    int RideLog_count = 1;
    // Keywords 1..Keyword_Total, newest first; index 0 unused.
    std::array<std::string, kMaxKeywords + 1> Keyword{};
    int Keyword_Total = 0;
    int Bike_count = 0;
    // Bikes 1..10; index 0 unused.
    std::array<Bike, kMaxBikes + 1> Bikes{};

    Settings() { RideLog[1] = "Example RideLog File"; }
};
