#pragma once
#include <functional>
#include <optional>
#include <string>

#include "common/canvas.h"
#include "common/road_model.h"
#include "common/track.h"
#include "sheets/draw/hard_page.h"
#include "views/draw/profile_steps.h"

// A route's profile on a page: the profile figure in inches, distance running across the page (the
// route sheet, the printed profile) or down it (the listing sheet), in `box`.
struct SheetProfile : ProfileAxes {
    PageBox box;
};

// Fits the profile of the track's points with an elevation into `box`, its steps round in `units`;
// nothing when none has one.
std::optional<SheetProfile> FitSheetProfile(const TrackState& track, const PageBox& box, bool distanceDown,
                                            UnitSystem units);

// The area under the curve down to Base filled dark grey (line width 1 x Printer_Scale), then the
// curve 5 x Printer_Scale wide, down to Base at its end. The printed profile draws its flags between
// the two.
void FillSheetCurve(Canvas& c, const PageStyle& s, const ProfileCurve& curve, const SheetProfile& p);
void StrokeSheetCurve(Canvas& c, const PageStyle& s, const ProfileCurve& curve, const SheetProfile& p);
// Both, for the track.
void DrawSheetCurve(Canvas& c, const PageStyle& s, const TrackState& track, const SheetProfile& p);

// Lines in `style` at the inner distance ticks and at each elevation step, 1 x Printer_Scale wide in
// black; then the line width is 5 x Printer_Scale.
void DrawSheetGridLines(Canvas& c, const PageStyle& s, const SheetProfile& p, DrawStyle style);
// Dashed grid lines, then the frame.
void DrawSheetGrid(Canvas& c, const PageStyle& s, const SheetProfile& p);

// Calls `f(k, entry)` for track points 1 .. Npts - 1 whose crossroad entry (above 10) is a named place
// or that are the first or the second-to-last point.
void ForEachProfileName(const TrackState& track, const RoadDatabase& roads,
                        const std::function<void(int k, int entry)>& f);

// The route's length and climbing as the sheets' headers give them: "12.3 miles, 1234 feet of climbing".
std::string RouteFiguresText(const TrackState& track, UnitSystem units);

// An axis title: `name`, three blanks and the unit in capitals, "DISTANCE   (MILES)".
std::string AxisTitle(const std::string& name, UnitSystem units, Measure measure);

// Track point count the sheets read (never more than the table holds).
int SheetPointCount(const TrackState& track);
