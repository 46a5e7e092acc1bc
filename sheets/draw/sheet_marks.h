#pragma once
#include <string>

#include "common/view_state.h"
#include "sheets/draw/hard_page.h"
#include "sheets/draw/label_room.h"
#include "sheets/draw/sheet_scene.h"

// What the printed plans of the route sheet and of the landscape plan page share.

inline const TrackPoint& Pt(const TrackState& t, int k) {
    return t.P[static_cast<size_t>(k)];
}

// An entry's 25-character name; empty for a number that is no entry.
inline const std::string& EntryName(const RoadDatabase& roads, int n) {
    static const std::string none;
    return roads.ValidEntry(n) ? roads.Road[static_cast<size_t>(n)].Name : none;
}

// Over the printed plan (through the page transform `page`): a circle at each named place the route passes
// and a triangle at each road change; then the road counters, `numberGap` inches right of their triangle or
// at the first free spot around it, and the places' names where they find room inside `within`. A label with
// no free spot near its mark is left out.
void DrawPrintedPlanMarks(Canvas& c, const PageStyle& st, const SheetScene& s, const AxisPair& page, int n,
                          double numberGap, LabelRoom& room, const PageBox& within);

// The route's line through the page transform, in the current colour and width, and the up triangle
// at its end (line width 1 x Printer_Scale).
void DrawPrintedTrack(Canvas& c, const TrackState& track, const AxisPair& page, int n);
void MarkPrintedEnd(Canvas& c, const PageStyle& st, const TrackState& track, const AxisPair& page, int n);
