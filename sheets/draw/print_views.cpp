#include "sheets/draw/print_views.h"

#include <algorithm>
#include <cmath>

#include "common/colour.h"
#include "common/numtext.h"
#include "sheets/draw/label_room.h"
#include "sheets/draw/profile_labels.h"
#include "sheets/draw/sheet_marks.h"
#include "sheets/draw/sheet_profile.h"
#include "views/draw/plan_route.h"
#include "views/number_pattern.h"
#include "views/track_extents.h"

namespace {

constexpr double kPageRightMargin = 0.5;

std::string Plain(double v) {
    return FormatPattern(v, v == std::floor(v) ? "0" : "0.0");
}

// The header and the frame, as on the route sheets (the window turns the page landscape); the web address
// stands under the frame, below labels `under` inches high that hang from it. The line width is 1 x
// Printer_Scale afterwards.
void PageSetUp(Canvas& c, const SheetScene& s, const PageStyle& st, LabelRoom& room, const PageBox& f,
               const char* view, double viewX, double under) {
    room.AddFrame(f);
    c.SetForeColor(Palette(palette::Black));
    const TrackState& t = s.track;
    const std::string title = TrimRight(t.Title_Text);
    // One line only: there is no room above the title on a landscape page.
    PrintTitle(c, room, FitTitle(c, st, title, f.x1 - f.x0, st.size + 6, st.size, false), f.x0, f.y1 + 0.6);
    SetPageFont(c, st, st.size + 2, true);
    room.Print(c, f.x0, f.y1 + 0.25, RouteFiguresText(t, s.units));
    PrintPageDate(c, st, room, f.x1, f.y1);
    SetPageFont(c, st, st.size + 2, true);
    room.Print(c, f.x1 - viewX, f.y1 - 0.02, view);
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    room.Print(c, f.x1 - 2.25, f.y0 - 0.05 - under, kProductWebAddress);
    SetLineWidth(c, st, 5);
    FrameBox(c, f);
    SetLineWidth(c, st, 1);
}

// The page transform a printed view drew through, as its frame.
Frame PageFrame(const AxisPair& pair, int distTicks, int elevTicks) {
    Frame f;
    f.pair = pair;
    f.distTicks = distTicks;
    f.elevTicks = elevTicks;
    return f;
}

}  // namespace

PageBox PrintPlanFrame(double W, double H) {
    return {0.5, 0.5, W - kPageRightMargin, H - 0.7};
}

PageBox PrintProfileFrame(double W, double H) {
    return {1.0, 0.7, W - kPageRightMargin, H - 0.7};
}

std::optional<Frame> Print_Plan(Canvas& c, const SheetScene& s, const PageStyle& st) {
    const int n = SheetPointCount(s.track);
    if (n < 3) return std::nullopt;
    const PageBox f = PrintPlanFrame(PageWidth(c), PageHeight(c));
    // The plan's extents fill the frame, X growing to the left as on the sheet.
    const Extents e = TrackPlanExtents(s.track);
    const std::optional<PageFit> fit = FitPage({e.Xmin, e.Ymin, e.Xmax, e.Ymax}, f, HardMode::Plan);
    LabelRoom room(PageWidth(c), PageHeight(c));
    PageSetUp(c, s, st, room, f, "Plan View", 1.1, 0);
    if (!fit) return std::nullopt;  // a route at one place: the framed page without a plan
    const AxisPair& page = fit->pair;
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    DrawPrintedPlanMarks(c, st, s, page, n, c.TextWidth("X"), room, f);
    MarkPrintedEnd(c, st, s.track, page, n);
    c.SetForeColor(Palette(palette::Black));
    DrawRoadsInBox(c, s.roads, page, f);
    SetLineWidth(c, st, 5);
    DrawPrintedTrack(c, s.track, page, n);
    return PageFrame(page, 0, 0);
}

namespace {

// The printed profile's figure: distance 0 .. Dmax across and elevation 0 .. Emax up, both rounded to
// whole ticks so that the labels are round numbers (the profile's scaling with the elevation starting
// at 0), and the step below the axis left for the flags.
std::optional<SheetProfile> FitPrintedProfile(const TrackState& track, int n, const PageBox& f,
                                              UnitSystem units) {
    double dmax = 0, emax = 0;
    for (int k = 1; k <= n; ++k) {
        dmax = std::max<double>(dmax, Pt(track, k).Cum_Dist);
        emax = std::max<double>(emax, Pt(track, k).Elev);
    }
    const std::optional<PageFit> fit =
        FitPage({0, 0, dmax, std::max(emax, 1.0)}, f, HardMode::Profile, units);
    if (!fit) return std::nullopt;
    SheetProfile p;
    p.pair = fit->pair;
    p.box = f;
    p.units = units;
    p.Dmax = fit->shown.xmax;
    p.Top = fit->shown.ymax;
    p.distTicks = fit->distTicks;
    p.elevTicks = fit->elevTicks;
    p.a = p.Top / p.elevTicks;
    p.Base = 0;
    p.Floor = -p.a;
    return p;
}

// Distance labels under the flags' step; elevation labels centred on their lines rather than hanging
// below them, left of the axis (or of the first point, should it lie before 0).
void DrawPrintedLabels(Canvas& c, const PageStyle& st, const SheetProfile& p, double dmin, LabelRoom& room) {
    SetPageFont(c, st, st.size, st.bold);
    const double w = c.TextWidth("X") / 2, h = c.TextHeight("X") / 2;
    for (int i = 0; i <= p.distTicks; ++i) {
        const std::string t = Plain(p.ShownDistance(i * p.Dmax / p.distTicks));
        const CanvasPoint at = p.At(i * p.Dmax / p.distTicks, p.Floor);
        room.Print(c, at.x - w * (static_cast<double>(t.size()) + 2), at.y, t);
    }
    for (int i = 0; i <= p.elevTicks; ++i) {
        const std::string t = Plain(p.ShownHeight(i * p.Top / p.elevTicks));
        const CanvasPoint at = p.At(std::min(dmin, 0.0), i * p.Top / p.elevTicks);
        room.Print(c, at.x - w * (static_cast<double>(t.size()) + 5), at.y + h, t);
    }
}

}  // namespace

std::optional<Frame> Print_Profile(Canvas& c, const SheetScene& s, const PageStyle& st) {
    const int n = SheetPointCount(s.track);
    if (n < 3) return std::nullopt;
    const PageBox f = PrintProfileFrame(PageWidth(c), PageHeight(c));
    const std::optional<SheetProfile> fitted = FitPrintedProfile(s.track, n, f, s.units);
    if (!fitted) return std::nullopt;
    const SheetProfile& p = *fitted;
    double dmin = 1e30;
    for (int k = 1; k <= n; ++k) dmin = std::min<double>(dmin, Pt(s.track, k).Cum_Dist);
    LabelRoom room(PageWidth(c), PageHeight(c));
    SetPageFont(c, st, st.size, st.bold);
    PageSetUp(c, s, st, room, f, "Profile View", 1.45, c.TextHeight("X"));
    DrawPrintedLabels(c, st, p, dmin, room);

    // The step below the axis holds the flags, the names stand over the curve: as on the route sheet.
    const ProfileCurve curve = ProfileCurveOf(s.track, p);
    FillSheetCurve(c, st, curve, p);
    c.SetForeColor(Palette(palette::Black));
    DrawRoadFlags(c, st, s, p, room);
    DrawProfileNames(c, st, s, p, room);
    StrokeSheetCurve(c, st, curve, p);
    DrawSheetGridLines(c, st, p, DrawStyle::Dot);
    const CanvasPoint from = p.At(0, 0), to = p.At(p.Dmax, 0);
    c.Line(from.x, from.y, to.x, to.y);
    FrameBox(c, f);
    return PageFrame(p.pair, p.distTicks, p.elevTicks);
}
