#pragma once
#include <functional>
#include <string>

#include "common/canvas.h"
#include "common/road_model.h"
#include "common/track.h"
#include "common/view_state.h"
#include "sheets/draw/hard_page.h"

// A route's profile on a page, after Get_Hardscale: distance from 0 to Dmax and elevation from Floor
// (one step below Base) to Top, across the page (mode 2) or with distance running down it (mode 3).
struct SheetProfile {
    const ViewState* v = nullptr;
    bool vertical = false;
    double Dmax = 0, Floor = 0, Base = 0, Top = 0;
    double dstep = 0, estep = 0;
    int distTicks = 0, elevTicks = 3;
    PageBox box;

    CanvasPoint At(double d, double e) const {
        return vertical ? CanvasPoint{HardX(*v, e), HardY(*v, d)} : CanvasPoint{HardX(*v, d), HardY(*v, e)};
    }
};

// Scales `box` for the track's points with an elevation; false when none has one.
bool FitSheetProfile(const TrackState& track, ViewState& v, const PageBox& box, bool vertical,
                     SheetProfile& p);

// The area down to Base filled dark grey, then the line, 5 x Printer_Scale wide, through every point
// with an elevation and down to Base at the last one.
void DrawSheetCurve(Canvas& c, const PageStyle& s, const TrackState& track, const SheetProfile& p);

// Dashed lines at the inner distance ticks and at each elevation step, then the frame.
void DrawSheetGrid(Canvas& c, const PageStyle& s, const SheetProfile& p);

// Calls `f(k, entry)` for track points 1 .. Npts - 1 whose crossroad entry (above 10) is a named place
// or that are the first or the second-to-last point.
void ForEachProfileName(const TrackState& track, const RoadDatabase& roads,
                        const std::function<void(int k, int entry)>& f);

// Track point count the sheets read (never more than the table holds).
int SheetPointCount(const TrackState& track);
