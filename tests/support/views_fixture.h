#pragma once
// A small hand-built region for the view tests: three roads in a row (Main Street west, Hill Road
// north with the Old Mill on it, Ridge Lane back east), one road off the route, and the route traced
// over them as tracing would lay it out.
#include <string>
#include <vector>

#include "common/numtext.h"
#include "common/session.h"

namespace views_fixture {

inline void AddEntry(Session& s, int n, const std::string& name, int kind, std::vector<Road_Point> pts,
                     int display = 1) {
    RoadEntry& e = s.roads.Road[static_cast<size_t>(n)];
    e.Name = PadRight(name, 25);
    e.Kind = static_cast<int16_t>(kind);
    e.Display = static_cast<int16_t>(display);
    e.Pts = std::move(pts);
    s.roads.Road_List.push_back(n);
}

inline void AddPoint(Session& s, int road, int pt, float x, float y, float dist, float elev) {
    TrackState& t = s.track;
    const int k = ++t.Track_Count;
    t.Track_Npts = k;
    t.P[static_cast<size_t>(k)] =
        TrackPoint{static_cast<int16_t>(road), static_cast<int16_t>(pt), x, y, dist, elev};
}

// X is degrees west (grows to the left), Y degrees north.
inline Session HillySession() {
    Session s;
    AddEntry(s, 11, "Main Street", 1,
             {{1, 75.00f, 40.00f, 0, 500}, {0, 75.02f, 40.00f, 0, 0}, {12, 75.04f, 40.00f, 2.0f, 700}});
    AddEntry(
        s, 12, "Hill Road", 1,
        {{11, 75.04f, 40.00f, 0, 700}, {1001, 75.04f, 40.02f, 1.2f, 900}, {13, 75.04f, 40.04f, 2.5f, 1200}});
    AddEntry(s, 13, "Ridge Lane", 1, {{12, 75.04f, 40.04f, 0, 1200}, {1, 75.00f, 40.04f, 3.0f, 900}});
    AddEntry(s, 14, "Far Road", 1, {{0, 76.00f, 41.00f, 0, 0}, {0, 76.10f, 41.10f, 0, 0}}, 0);
    AddEntry(s, 1001, "Old Mill", 0, {});

    AddPoint(s, 11, 1, 75.00f, 40.00f, 0, 500);
    AddPoint(s, 11, 2, 75.02f, 40.00f, 0, 0);
    AddPoint(s, 11, 3, 75.04f, 40.00f, 2.0f, 700);
    AddPoint(s, 12, 1, 75.04f, 40.00f, 2.0f, 700);
    AddPoint(s, 12, 2, 75.04f, 40.02f, 3.2f, 900);
    AddPoint(s, 12, 3, 75.04f, 40.04f, 4.5f, 1200);
    AddPoint(s, 13, 1, 75.04f, 40.04f, 4.5f, 1200);
    AddPoint(s, 13, 2, 75.00f, 40.04f, 7.5f, 900);
    return s;
}

// A route over `roads` roads of one point each plus its end, `miles` long, climbing steadily.
inline Session ManyRoadsSession(int roads, float miles) {
    Session s;
    for (int r = 0; r < roads; ++r) {
        const int n = 20 + r;
        const float d0 = miles * r / roads, d1 = miles * (r + 1) / roads;
        AddEntry(
            s, n, "Road " + std::to_string(n), 1,
            {{1, 75.0f + d0 / 100, 40.0f, 0, 400 + 10 * d0}, {1, 75.0f + d1 / 100, 40.0f, 0, 400 + 10 * d1}});
        AddPoint(s, n, 1, 75.0f + d0 / 100, 40.0f, d0, 400 + 10 * d0);
        AddPoint(s, n, 2, 75.0f + d1 / 100, 40.0f, d1, 400 + 10 * d1);
    }
    return s;
}

}  // namespace views_fixture
