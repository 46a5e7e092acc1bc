#pragma once
#include <string>

#include "common/session.h"
#include "sheets/draw/hard_page.h"

// What the printed plans of the route sheet and of the landscape plan page share.

inline const TrackPoint& Pt(const TrackState& t, int k) {
    return t.P[static_cast<size_t>(k)];
}

// An entry's 25-character name; empty for a number that is no entry.
inline const std::string& EntryName(const RoadDatabase& roads, int n) {
    static const std::string none;
    return roads.ValidEntry(n) ? roads.Road[static_cast<size_t>(n)].Name : none;
}

// Over the printed plan (hard scale set): a circle and the name at each named place the route passes,
// then a triangle and the road counter at each road change, the counter `numberGap` inches right of it.
void DrawPrintedPlanMarks(Canvas& c, const PageStyle& st, const Session& s, int n, double numberGap);
