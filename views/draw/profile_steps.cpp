/*
 * Builds and draws the elevation profile. It turns a fitted Frame into a ProfileFrame, fills the
 * curve of elevation against cumulative distance, and draws the dotted grid, the border, the axis
 * labels and the pennants other views put on it. FrameOfFit lays out the bands: Base is three
 * steps below Top and Floor one step below Base, so a strip from Floor to Base lies under the
 * curve. Only points with a positive elevation enter the curve. A track with none goes through
 * DrawProfileWithoutElevations, which fits to distances alone.
 */
#include "views/draw/profile_steps.h"

#include <algorithm>
#include <cmath>

#include "views/draw/marks.h"
#include "views/number_pattern.h"
#include "views/track_extents.h"

namespace {

const Rgb kCurveFill{128, 128, 255};
const Rgb kWhite{255, 255, 255};

// The curve's outline for the flood fill: along the curve, down to Floor at its end, back along Floor
// and up to its start.
void CurveOutline(Canvas& c, const ProfileCurve& curve, const ProfileFrame& f) {
    const std::vector<CanvasPoint>& pts = curve.points;
    // Needs at least one point; DrawFilledCurve checks this before calling.
    c.PSet(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) c.LineTo(pts[i].x, pts[i].y);
    // Closing the shape down to Floor gives the flood fill a bounded region.
    const CanvasPoint end = f.At(curve.last, f.Floor), start = f.At(curve.first, f.Floor);
    c.LineTo(end.x, end.y);
    c.LineTo(start.x, start.y);
    c.LineTo(pts[0].x, pts[0].y);
}

// The frame of a profile just fitted: Top is the fitted maximum, Base three steps below it, Floor one more.
ProfileFrame FrameOfFit(const Frame& fit, const DrawBox& box, UnitSystem units) {
    ProfileFrame f;
    f.units = units;
    f.fit = fit;
    f.pair = fit.pair;
    f.Dmax = fit.shown.Xmax;
    f.Top = fit.shown.Ymax;
    f.a = fit.step;
    // Example: a fitted Top of 3000 with step a of 500 gives Base 1500 and Floor 1000.
    f.Base = f.Top - 3 * f.a;
    f.Floor = f.Base - f.a;
    f.distTicks = fit.distTicks;
    f.elevTicks = fit.elevTicks;
    f.cw = box.cw;
    f.ch = box.ch;
    f.W = box.W;
    return f;
}

}  // namespace

std::optional<ProfileFrame> FitProfileFrame(const TrackState& track, ProfileScaling scaling, float elevTop,
                                            const DrawBox& box, UnitSystem units) {
    const ProfileExtents pe = TrackProfileExtents(track, elevTop);
    // With no elevated point the scaling is not even asked.
    if (!pe.any) return std::nullopt;
    const std::optional<Frame> fit = scaling(pe.e, box.Size(), units);
    if (!fit) return std::nullopt;
    return FrameOfFit(*fit, box, units);
}

void DrawProfileTitle(Canvas& c, double W, double cw) {
    c.SetForeColor({0, 0, 0});
    c.SetCurrent(W - 10 * cw, 0);
    c.Print("Profile View");
}

ProfileCurve ProfileCurveOf(const TrackState& track, const ProfileAxes& f) {
    ProfileCurve curve;
    const int n = TrackPointCount(track);
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& t = track.P[static_cast<size_t>(k)];
        // Zero and negative elevations are left out, and so is NaN, since the negated comparison
        // is true for it.
        if (!(t.Elev > 0)) continue;
        // first and last are the distances of the first and last elevated points, not of the
        // track's ends.
        if (curve.points.empty()) curve.first = t.Cum_Dist;
        curve.last = t.Cum_Dist;
        curve.points.push_back(f.At(t.Cum_Dist, t.Elev));
    }
    return curve;
}

void DrawProfileGridLines(Canvas& c, const ProfileAxes& f, DrawStyle style) {
    c.SetDrawStyle(style);
    // Only the inner vertical lines, since the border draws the ends: with distTicks 4 and Dmax
    // 20, lines at 5, 10 and 15.
    for (int i = 1; i < f.distTicks; ++i) {
        const double d = i * f.Dmax / f.distTicks;
        const CanvasPoint from = f.At(d, f.Floor), to = f.At(d, f.Top);
        c.Line(from.x, from.y, to.x, to.y);
    }
    // Horizontal lines at Floor + a up to Floor + elevTicks·a.
    for (int i = 1; i <= f.elevTicks; ++i) {
        const double e = f.Floor + i * f.a;
        const CanvasPoint from = f.At(0, e), to = f.At(f.Dmax, e);
        c.Line(from.x, from.y, to.x, to.y);
    }
    c.SetDrawStyle(DrawStyle::Solid);
}

void DrawFilledCurve(Canvas& c, const TrackState& track, const ProfileFrame& f) {
    // Fewer than two track points get no fill.
    if (TrackPointCount(track) < 2) return;
    const ProfileCurve curve = ProfileCurveOf(track, f);
    if (curve.points.empty()) return;
    const AxisPair& p = f.pair;
    CurveOutline(c, curve, f);

    // Seed half a step above Floor, midway along the curve: always under it, for it never dips below
    // Base.
    const double x1 = p.X(curve.first), xn = p.X(curve.last);
    const double seedX = p.X((curve.last + curve.first) / 2);
    const double seedY = p.Y(f.Floor + 0.5 * f.a);
    // FloodFill takes pixels, so the twip seed is divided and floored: 1500 twips at 15 twips per
    // pixel gives pixel 100.
    const int px = static_cast<int>(std::floor(seedX / c.TwipsPerPixelX()));
    const int py = static_cast<int>(std::floor(seedY / c.TwipsPerPixelY()));
    // The fill stops at the current foreground colour, the colour the outline was just drawn in.
    const Rgb boundary = c.ForeColor();
    c.SetFillSolid(true);
    c.SetFillColor(kCurveFill);
    c.FloodFill(px, py, boundary);

    // The band from Base down to Floor is repainted white; only its two long edges stay black.
    const double yb = p.Y(f.Base), yf = p.Y(f.Floor);
    // This rectangle keeps the second fill from the same seed inside the band from Base to Floor,
    // where it paints over the first fill.
    c.Line(x1, yb, xn, yb);
    c.Line(xn, yb, xn, yf);
    c.Line(xn, yf, x1, yf);
    c.Line(x1, yf, x1, yb);
    c.SetFillColor(kWhite);
    c.FloodFill(px, py, boundary);
    c.SetFillSolid(false);
    c.Line(xn, yb, xn, yf, kWhite);
    c.Line(x1, yb, x1, yf, kWhite);
}

void DrawProfileGrid(Canvas& c, const ProfileFrame& f) {
    DrawProfileGridLines(c, f, DrawStyle::Dot);
}

void DrawProfileFrame(Canvas& c, const ProfileFrame& f) {
    const AxisPair& p = f.pair;
    c.SetDrawStyle(DrawStyle::Solid);
    // Line leaves the current position at its end, so the LineTo chain continues round the border.
    c.Line(p.X(0), p.Y(f.Floor), p.X(f.Dmax), p.Y(f.Floor));
    c.LineTo(p.X(f.Dmax), p.Y(f.Top));
    c.LineTo(p.X(0), p.Y(f.Top));
    c.LineTo(p.X(0), p.Y(f.Floor));
}

std::string DistancePattern(const ProfileFrame& f, const std::string& whole) {
    // The tick step in shown units; 1 is used when there are no distance ticks.
    const double step = f.ShownDistance(f.distTicks > 0 ? f.Dmax / f.distTicks : 1);
    // The 1e-6 tolerance absorbs float error. Example: a step of 5 keeps the whole pattern, 2.5
    // gives "###0.0" and 0.25 gives "###0.00".
    if (std::fabs(step - std::round(step)) < 1e-6) return whole;
    const bool tenths = std::fabs(step * 10 - std::round(step * 10)) < 1e-6;
    return tenths ? "###0.0" : "###0.00";
}

void DrawDistanceLabels(Canvas& c, const ProfileFrame& f, const std::string& pattern) {
    const std::string used = DistancePattern(f, pattern);
    for (int i = 0; i <= f.distTicks; ++i) {
        const double d = i * f.Dmax / f.distTicks;
        const std::string text = FormatPattern(f.ShownDistance(d), used);
        // The point stands at the tick. The axis ends at the box's right edge: the last label's point
        // would be cut off there.
        const size_t point = std::min(text.find('.'), text.size() - 1);
        // Example: "12.50" has its point at index 2, so it starts two cw left of the tick; a text
        // with no point lines up its last character instead.
        PrintWithin(c, text, f.pair.X(d) - f.cw * static_cast<double>(point), f.pair.Y(f.Floor), f.W);
    }
}

void DrawElevationLabels(Canvas& c, const ProfileFrame& f) {
    // Labels go one step past the grid. Example: Floor 1000, a 500 and elevTicks 3 give labels at
    // 1500, 2000, 2500 and 3000.
    for (int i = 1; i <= f.elevTicks + 1; ++i) {
        const double e = f.Floor + i * f.a;
        const std::string text = FormatPattern(f.ShownHeight(e), "#####0.");
        // Starts text.size() - 1 character widths left of the axis, so the last character sits on
        // it.
        c.SetCurrent(f.pair.X(0) - f.cw * (static_cast<double>(text.size()) - 1), f.pair.Y(e));
        c.Print(text);
    }
}

void DrawPennant(Canvas& c, double x, double y, const ProfileFrame& f) {
    // Three strokes from (x, y): the pole, the flag's bottom edge out two cw, then back up to its
    // middle; the shape is left open.
    c.Line(x, y, x, y + 0.6 * f.ch);
    c.LineTo(x + 2 * f.cw, y + 0.6 * f.ch);
    c.LineTo(x + f.cw, y + 0.3 * f.ch);
}

std::optional<Frame> DrawProfileWithoutElevations(Canvas& c, const TrackState& track, ProfileScaling scaling,
                                                  const DrawBox& box, const std::string& distPattern,
                                                  UnitSystem units) {
    // Distances alone still give a true distance axis; the elevation axis is a nominal one.
    Extents e{0, 0, 0, 0};
    // Only Xmax is taken from the data, the largest Cum_Dist; every other extent stays 0.
    for (int k = 1; k <= TrackPointCount(track); ++k)
        e.Xmax = std::max(e.Xmax, track.P[static_cast<size_t>(k)].Cum_Dist);
    const std::optional<Frame> fit = scaling(e, box.Size(), units);
    if (!fit) return std::nullopt;
    const ProfileFrame f = FrameOfFit(*fit, box, units);
    DrawProfileFrame(c, f);
    DrawDistanceLabels(c, f, distPattern);
    const std::string note = "No elevations on this route";
    // Centred on the axes, half its width left and half a text height up.
    c.SetCurrent(f.pair.X(f.Dmax / 2) - c.TextWidth(note) / 2, f.pair.Y((f.Top + f.Floor) / 2) - box.ch / 2);
    c.Print(note);
    return *fit;
}

void DrawProfileBody(Canvas& c, const TrackState& track, const ProfileFrame& f,
                     const std::string& distancePattern, double cw) {
    DrawFilledCurve(c, track, f);
    // The end mark sits where the last track point falls in the frame.
    const CanvasPoint end = f.OnCurve(track.P[static_cast<size_t>(TrackPointCount(track))]);
    MarkY(c, end.x, end.y, Mark::DownTriangle, palette::LightRed, cw);
    // The grid is drawn after the fill so the dotted lines show over it.
    DrawProfileGrid(c, f);
    DrawProfileFrame(c, f);
    DrawDistanceLabels(c, f, distancePattern);
    DrawElevationLabels(c, f);
}
