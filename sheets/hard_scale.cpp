#include "sheets/hard_scale.h"

#include <algorithm>
#include <cmath>

#include "views/scaling.h"

namespace {

constexpr double kPlanAspect = 1.25;  // one unit of map Y drawn 1.25 times as long as one of X
constexpr double kPlanWiden = 1.1;    // a margin of 0.05 of the range on each side
constexpr int kElevTicks = 3;

// The page's transform keeps the precision it has always had (single), so that pages print as before.
double Single(double v) {
    return static_cast<float>(v);
}

AxisPair Transform(const HardRanges& r, const PageBox& box) {
    AxisPair p;
    p.xs = Single((box.x1 - box.x0) / (r.xmax - r.xmin));
    p.xo = Single(p.xs * r.xmin - box.x0);
    p.ys = Single((box.y1 - box.y0) / (r.ymax - r.ymin));
    p.yo = Single(p.ys * r.ymin - box.y0);
    return p;
}

std::optional<PageFit> FitPlanPage(HardRanges r, const PageBox& box) {
    const double W = box.x1 - box.x0, H = box.y1 - box.y0;
    double rx = r.xmax - r.xmin, ry = r.ymax - r.ymin;
    if (rx == 0 && ry == 0) return std::nullopt;
    if (rx == 0) rx = kPlanAspect * (W / H) * ry;
    if (ry == 0) ry = (H / W) * rx / kPlanAspect;
    if (rx / ry / kPlanAspect > W / H)
        ry = (H / W) * rx / kPlanAspect;
    else
        rx = (W / H) * kPlanAspect * ry;
    rx *= kPlanWiden;
    ry *= kPlanWiden;
    const double cx = (r.xmin + r.xmax) / 2, cy = (r.ymin + r.ymax) / 2;
    PageFit f;
    f.shown = {cx - rx / 2, cy - ry / 2, cx + rx / 2, cy + ry / 2};
    // Larger map X lies further left: the box's left edge takes the largest X.
    f.pair.xs = Single(-W / rx);
    f.pair.xo = Single(f.pair.xs * f.shown.xmax - box.x0);
    f.pair.ys = Single(H / ry);
    f.pair.yo = Single(f.pair.ys * f.shown.ymin - box.y0);
    return f;
}

// Distance from 0 to a whole number of intervals, elevation over three rounded steps and one below.
void FitAxes(double& dmin, double& dmax, double& emin, double& emax, int maxTicks, PageFit& f, double& dstep,
             double& estep, UnitSystem units) {
    dstep = HardDistanceStep(dmax, maxTicks);
    const int ticks = HardDistanceTicks(dmax, dstep, maxTicks);
    dmin = 0;
    dmax = ticks * dstep;
    const ElevationAxis axis = HardElevationAxis(emin, emax, units);
    estep = axis.step;
    emin = axis.base - axis.step;
    emax = axis.top;
    f.distTicks = ticks;
    f.elevTicks = kElevTicks;
}

}  // namespace

double HardDistanceStep(double dmax, int maxTicks) {
    // The screen's table is made for 7 intervals; scaling the route to it keeps the same steps.
    return DistanceInterval(std::max(0.0, dmax) * 7.0 / maxTicks);
}

int HardDistanceTicks(double dmax, double step, int maxTicks) {
    const int fewest = maxTicks - 3;
    const double needed = std::ceil(dmax / step - 1e-9);
    return static_cast<int>(std::clamp(needed, static_cast<double>(fewest), static_cast<double>(maxTicks)));
}

ElevationAxis HardElevationAxis(double emin, double emax, UnitSystem units) {
    ElevationAxis a;
    a.step = RoundElevationStep((emax - emin) / kElevTicks, units);
    // One step up does not always cover the top (399..849 ft: 150 -> 200 ends at 800): keep stepping.
    for (int guard = 0; guard < 64; ++guard) {
        a.base = a.step * std::floor(emin / a.step);
        a.top = a.base + kElevTicks * a.step;
        if (emax <= a.top) break;
        a.step = NextElevationStep(a.step, units);
    }
    return a;
}

std::optional<PageFit> FitPage(HardRanges r, const PageBox& box, HardMode mode, UnitSystem units) {
    for (double d : {r.xmin, r.xmax, r.ymin, r.ymax, box.x0, box.x1, box.y0, box.y1})
        if (!std::isfinite(d)) return std::nullopt;
    if (box.x1 == box.x0 || box.y1 == box.y0) return std::nullopt;
    if (mode == HardMode::Plan) return FitPlanPage(r, box);
    // The axes are rounded in the shown units (1 for imperial), then everything goes back to stored ones.
    const double perDist = ToShown(units, Measure::Distance, 1),
                 perHeight = ToShown(units, Measure::Height, 1);
    const double kx = mode == HardMode::Profile ? perDist : perHeight;
    const double ky = mode == HardMode::Profile ? perHeight : perDist;
    r = {r.xmin * kx, r.ymin * ky, r.xmax * kx, r.ymax * ky};
    PageFit f;
    double dstep = 0, estep = 0;
    if (mode == HardMode::Profile)
        FitAxes(r.xmin, r.xmax, r.ymin, r.ymax, 7, f, dstep, estep, units);
    else
        FitAxes(r.ymin, r.ymax, r.xmin, r.xmax, 9, f, dstep, estep, units);
    f.pair = Transform(r, box);
    f.pair.xs *= kx;
    f.pair.ys *= ky;
    f.shown = {r.xmin / kx, r.ymin / ky, r.xmax / kx, r.ymax / ky};
    f.step = mode == HardMode::Profile ? estep / perHeight : dstep / perDist;
    return f;
}
