#pragma once
#include <algorithm>
#include <optional>

#include "common/units.h"
#include "common/view_state.h"

// A box on a printed page in inches (y up). In mode 3 y0 is the box's top: distance grows downwards.
struct PageBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The same box with x0 <= x1 and y0 <= y1, as placement and overlap tests want it.
    PageBox Upright() const {
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }
    // An upright box drawn in by `d` on every side.
    PageBox Inset(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
};

// Value ranges handed to FitPage and widened by it: the horizontal value from xmin to xmax, the
// vertical one from ymin to ymax.
struct HardRanges {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

enum class HardMode {
    Plan = 1,             // map X (growing to the left) across, map Y up, one unit of Y 1.25 times X
    Profile = 2,          // distance across from 0 in 4..7 intervals, elevation up in 3 steps
    VerticalProfile = 3,  // elevation across in 3 steps, distance down from 0 in 6..9 intervals
};

// What a page fitting found: the transform a part of the page draws through (inches, y up), the
// ranges it shows after widening, and for a profile its step and ticks.
struct PageFit {
    AxisPair pair;
    HardRanges shown;
    double step = 0;  // the elevation step (mode 2) or the distance step (mode 3); 0 for a plan
    int distTicks = 0;
    int elevTicks = 0;
};

// Fits the ranges, widened as the mode rounds them, into `box`. Nothing when the ranges or the box
// are not finite numbers, the box has no area, or both plan ranges are 0 (a route at one place).
// The ranges are stored values (miles, feet); a profile's steps are round in the shown `units`, while
// the transform, the shown ranges and the step stay in stored values.
std::optional<PageFit> FitPage(HardRanges r, const PageBox& box, HardMode mode,
                               UnitSystem units = UnitSystem::Imperial);

// The distance interval of a profile axis for a route of `dmax` miles when at most `maxTicks`
// intervals may cover it (7 across the page, 9 down it), and the number of intervals used (4..7 or
// 6..9).
double HardDistanceStep(double dmax, int maxTicks);
int HardDistanceTicks(double dmax, double step, int maxTicks);

// Elevation axis in three steps over [emin, emax]: the step, the base (a whole number of steps) and
// top = base + 3 steps, at least as high as emax. All in feet, or in metres for `units` metric.
struct ElevationAxis {
    double step = 100, base = 0, top = 300;
};
ElevationAxis HardElevationAxis(double emin, double emax, UnitSystem units = UnitSystem::Imperial);
