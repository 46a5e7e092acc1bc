#include "sheets/draw/print_views.h"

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
    room.Print(c, f.x0, f.y1 + 0.25,
               FormatPattern(Pt(t, t.Track_Count).Cum_Dist, "##0.0") + " miles, " +
                   FormatPattern(t.Track_Climb, "####0.") + " feet of climbing");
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
Frame PageFrame(const ViewState& page) {
    Frame f;
    f.pair = {page.Hard_Xscale, page.Hard_Xoffset, page.Hard_Yscale, page.Hard_Yoffset};
    f.distTicks = page.Dist_Ticks;
    f.elevTicks = page.Elev_Ticks;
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
    HardRanges r{e.Xmin, e.Ymin, e.Xmax, e.Ymax};
    ViewState v;  // the page's own transform
    Get_Hardscale(v, r, f, HardMode::Plan);
    LabelRoom room(PageWidth(c), PageHeight(c));
    PageSetUp(c, s, st, room, f, "Plan View", 1.1, 0);
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    DrawPrintedPlanMarks(c, st, s, v, n, c.TextWidth("X"), room, f);
    HardMarkX(c, st, HardX(v, Pt(s.track, n).X), HardY(v, Pt(s.track, n).Y), Mark::UpTriangle,
              palette::Black);
    c.SetForeColor(Palette(palette::Black));
    DrawRoadsInBox(c, s.roads, v, f);
    SetLineWidth(c, st, 5);
    c.SetCurrent(HardX(v, Pt(s.track, 1).X), HardY(v, Pt(s.track, 1).Y));
    for (int k = 2; k <= n; ++k) c.LineTo(HardX(v, Pt(s.track, k).X), HardY(v, Pt(s.track, k).Y));
    return PageFrame(v);
}

std::optional<Frame> Print_Profile(Canvas& c, const SheetScene& s, const PageStyle& st) {
    const int n = SheetPointCount(s.track);
    if (n < 3) return std::nullopt;
    const PageBox f = PrintProfileFrame(PageWidth(c), PageHeight(c));
    // Distance 0 .. Dmax across and elevation -Emax/3 .. Emax up, both rounded to whole ticks so that
    // the labels are round numbers: the profile's scaling with the elevation starting at 0.
    double dmax = 0, emax = 0, dmin = 1e30;
    for (int k = 1; k <= n; ++k) {
        dmax = std::max<double>(dmax, Pt(s.track, k).Cum_Dist);
        dmin = std::min<double>(dmin, Pt(s.track, k).Cum_Dist);
        emax = std::max<double>(emax, Pt(s.track, k).Elev);
    }
    HardRanges r{0, 0, dmax, std::max(emax, 1.0)};
    ViewState v;  // the page's own transform
    Get_Hardscale(v, r, f, HardMode::Profile);
    const int dt = v.Dist_Ticks, et = v.Elev_Ticks;
    const double Dmax = r.xmax, Emax = r.ymax;
    LabelRoom room(PageWidth(c), PageHeight(c));
    SetPageFont(c, st, st.size, st.bold);
    PageSetUp(c, s, st, room, f, "Profile View", 1.45, c.TextHeight("X"));
    auto X = [&](double d) { return HardX(v, d); };
    auto Y = [&](double e) { return HardY(v, e); };
    SetPageFont(c, st, st.size, st.bold);
    const double w = c.TextWidth("X") / 2, h = c.TextHeight("X") / 2;
    for (int i = 0; i <= dt; ++i) {
        const std::string t = Plain(i * Dmax / dt);
        room.Print(c, X(i * Dmax / dt) - w * (static_cast<double>(t.size()) + 2), Y(-Emax / et), t);
    }
    // Elevation labels centred on their lines rather than hanging below them.
    for (int i = 0; i <= et; ++i) {
        const std::string t = Plain(i * Emax / et);
        room.Print(c, X(std::min(dmin, 0.0)) - w * (static_cast<double>(t.size()) + 5), Y(i * Emax / et) + h,
                   t);
    }

    std::vector<CanvasPoint> area;
    double first = -1, last = 0;
    for (int k = 1; k <= n; ++k) {
        if (!(Pt(s.track, k).Elev > 0)) continue;
        if (first < 0) first = Pt(s.track, k).Cum_Dist;
        last = Pt(s.track, k).Cum_Dist;
        area.push_back({X(last), Y(Pt(s.track, k).Elev)});
    }
    if (!area.empty()) {
        std::vector<CanvasPoint> poly = area;
        poly.push_back({X(last), Y(0)});
        poly.push_back({X(first), Y(0)});
        c.Polygon(poly, Palette(palette::Grey), true);
    }

    // The step below the axis holds the flags, the names stand over the curve: as on the route sheet.
    SheetProfile p;
    p.v = &v;
    p.box = f;
    p.Dmax = Dmax;
    p.Floor = -Emax / et;
    p.Base = 0;
    p.Top = Emax;
    p.distTicks = dt;
    p.elevTicks = et;
    p.dstep = Dmax / dt;
    p.estep = Emax / et;
    c.SetForeColor(Palette(palette::Black));
    DrawRoadFlags(c, st, s, p, room);
    DrawProfileNames(c, st, s, p, room);

    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, st, 5);
    if (!area.empty()) {
        c.SetCurrent(area[0].x, area[0].y);
        for (size_t i = 1; i < area.size(); ++i) c.LineTo(area[i].x, area[i].y);
        c.LineTo(X(last), Y(0));
    }
    SetLineWidth(c, st, 1);
    c.SetDrawStyle(DrawStyle::Dot);
    for (int i = 1; i < dt; ++i) c.Line(X(i * Dmax / dt), Y(-Emax / et), X(i * Dmax / dt), Y(Emax));
    for (int i = 0; i < et; ++i) c.Line(X(0), Y(i * Emax / et), X(Dmax), Y(i * Emax / et));
    c.SetDrawStyle(DrawStyle::Solid);
    SetLineWidth(c, st, 5);
    c.Line(X(0), Y(0), X(Dmax), Y(0));
    FrameBox(c, f);
    return PageFrame(v);
}
