#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/one_way.h"

constexpr int kMaxEntry = 2000;      // entry numbers 1..2000
constexpr int kMaxRoadPoints = 350;  // points per road, grid points included
constexpr int kMaxStartLocations = 100;

// One point of a road. Id: -1 grid point, 0 shape point, 1 surveyed point, 2..10 reserved surveyed
// point, 11..999 crossroad with entry Id, 1001..1999 landmark Id. Dist (miles) and Elev (feet) are
// meaningful only where Id > 0 (interpolated at grid points).
struct Road_Point {
    int16_t Id = 0;
    float X = 0;  // degrees west, grows to the left on the plan
    float Y = 0;  // degrees north
    float Dist = 0;
    float Elev = 0;
};

// An entry of the road database: a road (Kind 1) or a named place (Kind 0).
struct RoadEntry {
    std::string Name = std::string(25, ' ');  // exactly 25 characters
    int16_t Kind = 0;
    int16_t Locked = 0;
    int16_t Display = 0;          // how the plan draws it: 0 not drawn, 1 thin grey, 3 black
    std::vector<Road_Point> Pts;  // Pts[0] is point 1

    int Npts() const { return static_cast<int>(Pts.size()); }
    // Point i, 1-based as the road files number them.
    const Road_Point& Point(int i) const { return Pts[static_cast<size_t>(i - 1)]; }
    Road_Point& Point(int i) { return Pts[static_cast<size_t>(i - 1)]; }
};

struct AreaRecord {
    std::string Name = std::string(24, ' ');  // exactly 24 characters
    std::vector<int> Roads;                   // entry numbers
    float Center_X = 0;
    float Center_Y = 0;
};

struct StartLocationRecord {
    std::string Code;  // exactly 3 characters
    std::string Name;
};

struct RoadDatabase {
    std::vector<RoadEntry> Road = std::vector<RoadEntry>(kMaxEntry + 1);  // indexed by entry number
    std::vector<int> Road_List;                                           // entry numbers in file order
    std::vector<AreaRecord> Area;                                         // Area[0] is area 1
    float XYFACTOR = 1;
    float XMAP_SCALE = 0;
    std::vector<StartLocationRecord> Start_Location;  // Start_Location[0] is location 1
    OneWayRoads One_Way;  // from ONEWAY.LIB; empty when the folder has none (every road both ways)

    int Road_Count() const { return static_cast<int>(Road_List.size()); }
    int Area_Count() const { return static_cast<int>(Area.size()); }
    int Start_Count() const { return static_cast<int>(Start_Location.size()); }
    bool ValidEntry(int n) const { return n >= 1 && n <= kMaxEntry; }
    // An entry number whose entry has points (a road that can be ridden or drawn).
    bool HasPoints(int n) const { return ValidEntry(n) && Road[static_cast<size_t>(n)].Npts() > 0; }
};
