#pragma once
#include <optional>
#include <string>

#include "common/track.h"
#include "common/units.h"
#include "common/view_state.h"

enum class BigView { Plan, Profile };

// What a mouse press in the Big window's plan or profile shows: the route point with an elevation
// nearest to the pointer (on the profile: nearest in distance, wherever above or below the curve the
// press is), its distance and the climbing up to it.
struct BigReadout {
    int point = 0;     // track index of the chosen point
    float dist = 0;    // miles from the start
    float climb = 0;   // feet climbed up to the point
    std::string text;  // "12.35 miles, 1234. ft" ("19.88 km, 376. m" in metric)
    double left = 0;   // where the read-out box goes, in the picture's units
    double top = 0;
};

struct ReadoutLayout {
    double boxWidth = 0;    // width of the picture box
    double textWidth = 0;   // width of the read-out box
    double charHeight = 0;  // Char_Height of the window layout
};

// The read-out for a press at (x, y) in the picture's units, measured with the Big window's pair of
// `view`, with the climbing counted over every point with an elevation up to the one read. The
// track is only read: a press must not change the route's climbing the top line and sheets show.
// Nothing when no point has an elevation. The text is in `units`.
std::optional<BigReadout> Big_Readout(const TrackState& track, const ViewState& v, BigView view, double x,
                                      double y, const ReadoutLayout& layout, UnitSystem units);

// "###0.00 miles, ####0. ft" for a distance in miles and a climb in feet, or "###0.00 km, ####0. m".
std::string ReadoutText(float dist, float climb, UnitSystem units);

// The widest read-out text of each system, every digit place used, for the box's width.
std::string WidestReadoutText(UnitSystem units);
