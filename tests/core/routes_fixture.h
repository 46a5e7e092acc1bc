#pragma once
// A hand-made road database of a few roads: MAIN STREET (11) and RIVER ROAD (12) meet twice, MAIN STREET
// passes the landmark OLD MILL (1001) and meets HILL LANE (13), which ends at the named crossing FIVE
// CORNERS (14). Distances in miles, elevations in feet.
#include <initializer_list>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "common/road_model.h"
#include "common/route_model.h"

namespace routes_fixture {

inline void addEntry(RoadDatabase& db, int n, const std::string& name, int kind) {
    db.Road_List.push_back(n);
    db.Road[static_cast<size_t>(n)].Name = PadRight(name, 25);
    db.Road[static_cast<size_t>(n)].Kind = static_cast<int16_t>(kind);
}

// Points as {Id, X, Y, Dist, Elev}.
inline void addPoints(RoadDatabase& db, int n, std::initializer_list<Road_Point> pts) {
    db.Road[static_cast<size_t>(n)].Pts.assign(pts.begin(), pts.end());
}

inline RoadDatabase TinyRoads() {
    RoadDatabase db;
    addEntry(db, 11, "MAIN STREET", 1);
    addEntry(db, 12, "RIVER ROAD", 1);
    addEntry(db, 13, "HILL LANE", 1);
    addEntry(db, 14, "FIVE CORNERS", 0);
    addEntry(db, 1001, "OLD MILL", 0);
    addEntry(db, 15, "BROOK DRIVE", 1);  // listed, no points yet
    addPoints(db, 11,
              {{1, 71.10f, 42.10f, 0.0f, 100},
               {12, 71.11f, 42.10f, 1.0f, 150},
               {0, 71.115f, 42.105f, 0, 0},
               {1001, 71.12f, 42.11f, 2.0f, 120},
               {12, 71.13f, 42.11f, 3.0f, 200},
               {13, 71.14f, 42.12f, 4.0f, 180}});
    addPoints(db, 12,
              {{11, 71.11f, 42.10f, 0.0f, 150},
               {-1, 71.1125f, 42.09f, 0.5f, 200},
               {1, 71.12f, 42.08f, 1.5f, 300},
               {11, 71.13f, 42.11f, 3.0f, 200}});
    addPoints(
        db, 13,
        {{11, 71.14f, 42.12f, 0.0f, 180}, {1, 71.15f, 42.13f, 0.8f, 400}, {14, 71.16f, 42.14f, 1.2f, 350}});
    db.Start_Location = {
        {"MST", "Main Street Park"}, {"RVR", "River Road Bridge"}, {"abc", "lower case place"}};
    return db;
}

inline Route MakeRoute(const std::string& number, float miles, float feet, std::vector<int16_t> pts,
                       const std::string& title = "") {
    Route r;
    r.Number = PadRight(number, 6);
    r.Miles = miles;
    r.Feet = feet;
    r.Pts = std::move(pts);
    r.Title = PadRight(title, 80);
    return r;
}

}  // namespace routes_fixture
