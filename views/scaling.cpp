#include "views/scaling.h"

#include <cmath>

namespace {

constexpr double kAspect = 1.25;  // one unit of Y is drawn 1.25 times as long as one unit of X
constexpr double kPlanMargin = 0.05;
constexpr double kProfileMargin = 0.15;
constexpr double kBigProfileMargin = 0.08;
constexpr int kProfileElevTicks = 3;

bool Usable(const Extents& e, BoxSize box) {
    return box.W > 0 && box.H > 0 && std::isfinite(e.Xmin) && std::isfinite(e.Xmax) &&
           std::isfinite(e.Ymin) && std::isfinite(e.Ymax);
}

// The pair as the pictures have always drawn through it: each factor rounded to a float.
AxisPair FloatPair(float xs, float xo, float ys, float yo) {
    return {xs, xo, ys, yo};
}

Frame FitPlanFrame(Extents e, BoxSize box) {
    const double W = box.W, H = box.H;
    Frame f;
    f.margin = static_cast<float>(kPlanMargin);
    double rx = double(e.Xmax) - e.Xmin, ry = double(e.Ymax) - e.Ymin;
    const double cx = (double(e.Xmax) + e.Xmin) / 2, cy = (double(e.Ymax) + e.Ymin) / 2;
    f.shown = e;
    if (rx == 0 && ry == 0) return f;  // a single place: nothing to fit, the caller clears its box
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
    const float xs = static_cast<float>(-W / rx);
    const float ys = static_cast<float>(-H / ry);
    f.pair = FloatPair(xs, xs * e.Xmax, ys, ys * e.Ymax);
    f.shown = e;
    f.Xrange = static_cast<float>(rx);
    f.Yrange = static_cast<float>(ry);
    return f;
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
double RoundElevationAxis(double& ymin, double& ymax, UnitSystem units) {
    double a = RoundElevationStep((ymax - ymin) / kProfileElevTicks, units);
    double base = std::floor(ymin / a) * a;
    double top = base + kProfileElevTicks * a;
    // A single larger step does not always reach the highest point (e.g. 399..849 ft: 150 -> 200 still
    // ends at 800), so keep stepping up until the top covers it; the series grows, so this ends.
    for (int guard = 0; ymax > top && guard < 64; ++guard) {
        a = NextElevationStep(a, units);
        base = std::floor(ymin / a) * a;
        top = base + kProfileElevTicks * a;
    }
    ymin = base - a;
    ymax = top;
    return a;
}

// The frame fitted in shown units (Metric) taken back to the stored values the pictures draw in.
void ToStoredFrame(Frame& f, double perDist, double perHeight) {
    f.pair.xs *= perDist;
    f.pair.ys *= perHeight;
    f.shown = {static_cast<float>(f.shown.Xmin / perDist), static_cast<float>(f.shown.Ymin / perHeight),
               static_cast<float>(f.shown.Xmax / perDist), static_cast<float>(f.shown.Ymax / perHeight)};
    f.step = static_cast<float>(f.step / perHeight);
}

Frame FitProfileFrame(Extents e, BoxSize box, double margin, double (*intervalOf)(double), UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const double perDist = ToShown(units, Measure::Distance, 1),
                 perHeight = ToShown(units, Measure::Height, 1);
    if (metric)
        e = {static_cast<float>(e.Xmin * perDist), static_cast<float>(e.Ymin * perHeight),
             static_cast<float>(e.Xmax * perDist), static_cast<float>(e.Ymax * perHeight)};
    Frame f;
    f.margin = static_cast<float>(margin);
    double xmin = 0;  // the distance axis always starts at zero
    double xmax = e.Xmax;
    f.distTicks = RoundDistanceAxis(xmax, intervalOf);
    double ymin = e.Ymin, ymax = e.Ymax;
    f.step = static_cast<float>(RoundElevationAxis(ymin, ymax, units));
    f.elevTicks = kProfileElevTicks;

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
    const float xs = static_cast<float>(box.W / rx);
    const float ys = static_cast<float>(-box.H / ry);
    f.pair = FloatPair(xs, xs * e.Xmin, ys, ys * e.Ymax);
    f.shown = e;
    if (metric) ToStoredFrame(f, perDist, perHeight);
    return f;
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

double RoundElevationStep(double a, UnitSystem units) {
    if (units == UnitSystem::Metric) {
        static const double kMetres[] = {1, 1.5, 2, 3, 5};
        constexpr double kSmallest = 30;
        for (double decade = 10; decade < 1e30; decade *= 10)
            for (double m : kMetres)
                if (m * decade >= kSmallest && a <= m * decade) return m * decade;
        return a;
    }
    static const double kSeries[] = {1, 1.5, 2, 3, 5, 7};
    for (double decade = 100; decade < 1e30; decade *= 10)
        for (double m : kSeries)
            if (a <= m * decade) return m * decade;
    return a;
}

double NextElevationStep(double a, UnitSystem units) {
    return RoundElevationStep(a * 1.0001 + 1, units);
}

std::optional<Frame> FitPlan(const Extents& e, BoxSize box) {
    if (!Usable(e, box)) return std::nullopt;
    return FitPlanFrame(e, box);
}

std::optional<Frame> FitProfile(const Extents& e, BoxSize box, UnitSystem units) {
    if (!Usable(e, box)) return std::nullopt;
    return FitProfileFrame(e, box, kProfileMargin, DistanceInterval, units);
}

std::optional<Frame> FitBigProfile(const Extents& e, BoxSize box, UnitSystem units) {
    if (!Usable(e, box)) return std::nullopt;
    return FitProfileFrame(e, box, kBigProfileMargin, FineDistanceInterval, units);
}

std::optional<Frame> FitTile(const Extents& e, BoxSize tile) {
    const double rx = double(e.Xmax) - e.Xmin, ry = double(e.Ymax) - e.Ymin;
    if (!(tile.W > 0 && tile.H > 0) || !std::isfinite(rx) || !std::isfinite(ry) || rx == 0 || ry == 0)
        return std::nullopt;
    Frame f;
    const float xs = static_cast<float>(-tile.W / rx);
    const float ys = static_cast<float>(-tile.H / ry);
    f.pair = FloatPair(xs, xs * e.Xmax, ys, ys * e.Ymax);
    f.shown = e;
    f.Xrange = static_cast<float>(rx);
    f.Yrange = static_cast<float>(ry);
    return f;
}
