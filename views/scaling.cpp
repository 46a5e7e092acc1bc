#include "views/scaling.h"

#include <cmath>

namespace {

constexpr double kAspect = 1.25;  // one unit of Y is drawn 1.25 times as long as one unit of X
constexpr double kPlanMargin = 0.05;
constexpr double kProfileMargin = 0.15;
constexpr double kBigProfileMargin = 0.08;
constexpr int kProfileElevTicks = 3;

// The pair and ranges one scaling writes.
struct PairRefs {
    float& xs;
    float& xo;
    float& ys;
    float& yo;
};

struct PlanTarget {
    PairRefs pair;
    float& xrange;
    float& yrange;
};

bool Usable(const Extents& e, BoxSize box) {
    return box.W > 0 && box.H > 0 && std::isfinite(e.Xmin) && std::isfinite(e.Xmax) &&
           std::isfinite(e.Ymin) && std::isfinite(e.Ymax);
}

void FitPlan(ViewState& v, PlanTarget t, Extents& e, BoxSize box) {
    const double W = box.W, H = box.H;
    v.Plot_Margin = static_cast<float>(kPlanMargin);
    double rx = double(e.Xmax) - e.Xmin, ry = double(e.Ymax) - e.Ymin;
    const double cx = (double(e.Xmax) + e.Xmin) / 2, cy = (double(e.Ymax) + e.Ymin) / 2;
    t.xrange = static_cast<float>(rx);
    t.yrange = static_cast<float>(ry);
    if (rx == 0 && ry == 0) return;  // a single place: nothing to fit, the caller clears its box
    if (rx == 0) rx = kAspect * (W / H) * ry;
    if (ry == 0) ry = (H / W) * rx / kAspect;
    if ((rx / ry) / kAspect > W / H)
        ry = (H / W) * (rx / kAspect);  // wider than the box: the width decides
    else
        rx = (W / H) * kAspect * ry;
    rx *= 1 + 2 * kPlanMargin;
    ry *= 1 + 2 * kPlanMargin;
    e.Xmin = static_cast<float>(cx - rx / 2);
    e.Xmax = static_cast<float>(cx + rx / 2);
    e.Ymin = static_cast<float>(cy - ry / 2);
    e.Ymax = static_cast<float>(cy + ry / 2);
    // X grows to the left: Xmax lands on the left edge; Ymax on the top edge.
    t.pair.xs = static_cast<float>(-W / rx);
    t.pair.xo = t.pair.xs * e.Xmax;
    t.pair.ys = static_cast<float>(-H / ry);
    t.pair.yo = t.pair.ys * e.Ymax;
    t.xrange = static_cast<float>(rx);
    t.yrange = static_cast<float>(ry);
}

// Rounds Xmax up to a whole number of 4..7 intervals of the series `intervalOf`; returns the number of
// intervals.
int RoundDistanceAxis(double& xmax, double (*intervalOf)(double)) {
    const double e = intervalOf(xmax);
    // A distance kept as a float lies a hair past its round value (1.2 is 1.20000005): no new interval.
    const double x = xmax - 1e-6 * e;
    int n = 4;
    if (x <= 4 * e) xmax = 4 * e;
    for (int i = 1; i <= 3; ++i) {
        if (e * (n + i - 1) < x && x <= e * (n + i)) {
            n += i;
            xmax = e * n;
        }
    }
    return n;
}

// Rounds the elevation axis to three steps above a base and one below it; returns the step.
double RoundElevationAxis(double& ymin, double& ymax) {
    double a = RoundElevationStep((ymax - ymin) / kProfileElevTicks);
    double base = std::floor(ymin / a) * a;
    double top = base + kProfileElevTicks * a;
    // A single larger step does not always reach the highest point (e.g. 399..849 ft: 150 -> 200 still
    // ends at 800), so keep stepping up until the top covers it; the series grows, so this ends.
    for (int guard = 0; ymax > top && guard < 64; ++guard) {
        a = NextElevationStep(a);
        base = std::floor(ymin / a) * a;
        top = base + kProfileElevTicks * a;
    }
    ymin = base - a;
    ymax = top;
    return a;
}

void FitProfile(ViewState& v, PairRefs pair, Extents& e, float& step, BoxSize box, double margin,
                double (*intervalOf)(double)) {
    v.Plot_Margin = static_cast<float>(margin);
    double xmin = 0;  // the distance axis always starts at zero
    double xmax = e.Xmax;
    v.Dist_Ticks = RoundDistanceAxis(xmax, intervalOf);
    double ymin = e.Ymin, ymax = e.Ymax;
    const double a = RoundElevationAxis(ymin, ymax);
    step = static_cast<float>(a);
    v.Elev_Ticks = kProfileElevTicks;

    // The whole margin goes to the left and the bottom, where the labels stand.
    double rx = xmax - xmin, ry = ymax - ymin;
    double cx = (xmax + xmin) / 2 - margin * rx / 2;
    double cy = (ymax + ymin) / 2 - margin * ry / 2;
    rx *= 1 + margin;
    ry *= 1 + margin;
    e.Xmin = static_cast<float>(cx - rx / 2);
    e.Xmax = static_cast<float>(cx + rx / 2);
    e.Ymin = static_cast<float>(cy - ry / 2);
    e.Ymax = static_cast<float>(cy + ry / 2);
    pair.xs = static_cast<float>(box.W / rx);
    pair.xo = pair.xs * e.Xmin;
    pair.ys = static_cast<float>(-box.H / ry);
    pair.yo = pair.ys * e.Ymax;
}

}  // namespace

double DistanceInterval(double dmax) {
    // Up to 7 intervals of e cover a route; the rows of the main table end at 7 x e.
    static const double kTable[] = {1, 2, 5, 10, 20, 25, 50, 100, 200};
    for (double e : kTable)
        if (dmax <= 7 * e) return e;
    // Longer routes: 500, 1000, 2000, 5000, ... keep 7 x e above the previous row's end.
    static const double kSeries[] = {1, 2, 5};
    for (double decade = 100; decade < 1e30; decade *= 10)
        for (double m : kSeries) {
            const double e = m * decade;
            if (e >= 500 && dmax <= 7 * e) return e;
        }
    return 1e30;
}

double FineDistanceInterval(double dmax) {
    static const double kFine[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5};
    for (double e : kFine)
        if (dmax <= 7 * e) return e;
    return DistanceInterval(dmax);
}

double RoundElevationStep(double a) {
    static const double kSeries[] = {1, 1.5, 2, 3, 5, 7};
    for (double decade = 100; decade < 1e30; decade *= 10)
        for (double m : kSeries)
            if (a <= m * decade) return m * decade;
    return a;
}

double NextElevationStep(double a) {
    return RoundElevationStep(a * 1.0001 + 1);
}

bool Get_scale(ViewState& v, Extents& e, float& step, ScaleWhich which, BoxSize box) {
    if (!Usable(e, box)) return false;
    step = 0;
    if (which == ScaleWhich::Plan)
        FitPlan(
            v, {{v.Plan_Xscale, v.Plan_Xoffset, v.Plan_Yscale, v.Plan_Yoffset}, v.Plan_Xrange, v.Plan_Yrange},
            e, box);
    else
        FitProfile(v, {v.Profile_Xscale, v.Profile_Xoffset, v.Profile_Yscale, v.Profile_Yoffset}, e, step,
                   box, kProfileMargin, DistanceInterval);
    return true;
}

bool Get_Bigscale(ViewState& v, Extents& e, float& step, ScaleWhich which, BoxSize box) {
    if (!Usable(e, box)) return false;
    step = 0;
    if (which == ScaleWhich::Plan)
        FitPlan(v,
                {{v.Big_Plan_Xscale, v.Big_Plan_Xoffset, v.Big_Plan_Yscale, v.Big_Plan_Yoffset},
                 v.Big_Plan_Xrange,
                 v.Big_Plan_Yrange},
                e, box);
    else
        FitProfile(v,
                   {v.Big_Profile_Xscale, v.Big_Profile_Xoffset, v.Big_Profile_Yscale, v.Big_Profile_Yoffset},
                   e, step, box, kBigProfileMargin, FineDistanceInterval);
    return true;
}

bool Get_Scale1(PictureTransform& t, float xmin, float ymin, float xmax, float ymax, BoxSize tile) {
    const double rx = double(xmax) - xmin, ry = double(ymax) - ymin;
    if (!(tile.W > 0 && tile.H > 0) || !std::isfinite(rx) || !std::isfinite(ry) || rx == 0 || ry == 0)
        return false;
    t.Xscale = static_cast<float>(-tile.W / rx);
    t.Xoffset = t.Xscale * xmax;
    t.Yscale = static_cast<float>(-tile.H / ry);
    t.Yoffset = t.Yscale * ymax;
    t.Xrange = static_cast<float>(rx);
    t.Yrange = static_cast<float>(ry);
    return true;
}
