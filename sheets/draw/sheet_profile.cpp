/*
 * Turns a track into a profile on a page and draws it: FitSheetProfile fits the distance and
 * elevation ranges into a box and fills a SheetProfile, whose transform, ticks and Base the curve
 * and grid drawing then read. The curve is a grey fill down to Base followed by a heavy stroke,
 * and the grid helpers leave the line width at 5 for the frame that follows. Header text and the
 * profile's names use the same 1-based point count as the plan.
 */
#include "sheets/draw/sheet_profile.h"

#include <vector>

#include "common/colour.h"
#include "common/numtext.h"
#include "sheets/draw/sheet_marks.h"
#include "views/number_pattern.h"
#include "views/track_extents.h"

int SheetPointCount(const TrackState& track) {
    return TrackPointCount(track);
}

std::string RouteFiguresText(const TrackState& track, UnitSystem units) {
    const int n = SheetPointCount(track);
    // An empty track gives 0; otherwise the last point's cumulative miles, converted to the shown
    // units.
    const double miles = n > 0 ? Pt(track, n).Cum_Dist : 0;
    return FormatPattern(ToShown(units, Measure::Distance, miles), "##0.0") + " " +
           UnitWord(units, Measure::Distance) + ", " +
           FormatPattern(ToShown(units, Measure::Height, track.Track_Climb), "####0.") + " " +
           UnitWord(units, Measure::Height) + " of climbing";
}

std::string AxisTitle(const std::string& name, UnitSystem units, Measure measure) {
    return name + "   (" + Upper(UnitWord(units, measure)) + ")";
}

std::optional<SheetProfile> FitSheetProfile(const TrackState& track, const PageBox& box, bool distanceDown,
                                            UnitSystem units) {
    const ProfileExtents ext = TrackProfileExtents(track, -1000);
    if (!ext.any) return std::nullopt;
    // Distance always starts at 0; with `distanceDown` elevation runs across and distance down, so
    // the horizontal and vertical ranges swap.
    const HardRanges r = distanceDown ? HardRanges{ext.e.Ymin, 0, ext.e.Ymax, ext.e.Xmax}
                                      : HardRanges{0, ext.e.Ymin, ext.e.Xmax, ext.e.Ymax};
    const std::optional<PageFit> fit =
        FitPage(r, box, distanceDown ? HardMode::VerticalProfile : HardMode::Profile, units);
    // A fit whose step is not positive is treated as no fit.
    if (!fit || fit->step <= 0) return std::nullopt;
    const HardRanges& shown = fit->shown;
    SheetProfile p;
    p.pair = fit->pair;
    p.distanceDown = distanceDown;
    p.units = units;
    p.box = box;
    // The ranges are read back by orientation, so Dmax is always the distance end and Floor and
    // Top the elevation ends.
    p.Dmax = distanceDown ? shown.ymax : shown.xmax;
    p.Floor = distanceDown ? shown.xmin : shown.ymin;
    p.Top = distanceDown ? shown.xmax : shown.ymax;
    p.distTicks = fit->distTicks;
    p.elevTicks = fit->elevTicks;
    // FitPage puts Floor one step below the rounded base and Top three steps above it, so with 3
    // ticks `a` is one step and Base the rounded base: base 400 and step 200 give Floor 200, Top
    // 1000, a = 200, Base 400.
    p.a = (p.Top - p.Floor) / (p.elevTicks + 1);
    p.Base = p.Floor + p.a;
    return p;
}

void FillSheetCurve(Canvas& c, const PageStyle& s, const ProfileCurve& curve, const SheetProfile& p) {
    if (curve.points.empty()) return;
    // The area closes by dropping from the curve's last distance to Base and running back along
    // Base to its first distance.
    std::vector<CanvasPoint> area = curve.points;
    area.push_back(p.At(curve.last, p.Base));
    area.push_back(p.At(curve.first, p.Base));
    SetLineWidth(c, s, 1);
    c.Polygon(area, Palette(palette::Grey), true);
}

void StrokeSheetCurve(Canvas& c, const PageStyle& s, const ProfileCurve& curve, const SheetProfile& p) {
    if (curve.points.empty()) return;
    const std::vector<CanvasPoint>& pts = curve.points;
    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, s, 5);
    c.SetCurrent(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) c.LineTo(pts[i].x, pts[i].y);
    // The stroke ends with a drop to Base under the last point; the start gets no such edge.
    const CanvasPoint down = p.At(curve.last, p.Base);
    c.LineTo(down.x, down.y);
}

void DrawSheetCurve(Canvas& c, const PageStyle& s, const TrackState& track, const SheetProfile& p) {
    const ProfileCurve curve = ProfileCurveOf(track, p);
    FillSheetCurve(c, s, curve, p);
    StrokeSheetCurve(c, s, curve, p);
}

void DrawSheetGridLines(Canvas& c, const PageStyle& s, const SheetProfile& p, DrawStyle style) {
    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, s, 1);
    DrawProfileGridLines(c, p, style);
    // Left at 5 so that the frame DrawSheetGrid draws next is heavy.
    SetLineWidth(c, s, 5);
}

void DrawSheetGrid(Canvas& c, const PageStyle& s, const SheetProfile& p) {
    DrawSheetGridLines(c, s, p, DrawStyle::Dash);
    FrameBox(c, p.box);
}

void ForEachProfileName(const TrackState& track, const RoadDatabase& roads,
                        const std::function<void(int k, int entry)>& f) {
    const int n = SheetPointCount(track);
    // The last point is never passed to f; the first and the second-to-last are, whether or not
    // they name a place.
    for (int k = 1; k <= n - 1; ++k) {
        const Road_Point* rp = RoadPointBehind(roads, Pt(track, k));
        // Ids of 10 or below and invalid entries are skipped, even at the first and the
        // second-to-last point.
        if (!rp || rp->Id <= 10 || !roads.ValidEntry(rp->Id)) continue;
        if (IsNamedPlace(roads, rp->Id) || k == 1 || k == n - 1) f(k, rp->Id);
    }
}
