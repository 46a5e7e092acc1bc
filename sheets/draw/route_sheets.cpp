#include "sheets/draw/route_sheets.h"

#include <algorithm>
#include <cmath>

#include "common/colour.h"
#include "common/numtext.h"
#include "sheets/draw/sheet_marks.h"
#include "sheets/draw/sheet_profile.h"
#include "views/draw/plan_route.h"
#include "views/number_pattern.h"
#include "views/track_extents.h"

namespace {

constexpr double kNameSize = 8;     // points: names over the profile and road flags
constexpr double kPageRight = 8.0;  // text keeps left of this (Letter is 8.5 wide)
constexpr double kLabelGap = 0.03;  // inches between an axis and its labels

std::string RouteFigures(const Session& s) {
    const TrackState& t = s.track;
    const int n = SheetPointCount(t);
    const int r = t.Cur_Route;
    const std::string number = r >= 1 && r <= s.routes.Route_Count() ? s.routes.At(r).Number : "";
    return number + ", " + FormatPattern(n > 0 ? Pt(t, n).Cum_Dist : 0, "##0.0") + " miles, " +
           FormatPattern(t.Track_Climb, "####0.") + " feet of climbing";
}

std::string Plain(double v) {
    return FormatPattern(v, v == std::floor(v) ? "0" : "0.0");
}

// Names of the crossroads, landmarks, start and finish over the curve, reading upwards. They are drawn
// after the filled curve so that a climb right after a place does not cover its name, and a name that
// would reach into the plan box above starts lower.
void DrawProfileNames(Canvas& c, const PageStyle& st, const Session& s, const SheetProfile& p) {
    Rotate_Text(c, st, 90, kNameSize, st.bold);
    ForEachProfileName(s.track, s.roads, [&](int k, int entry) {
        const CanvasPoint at = p.At(Pt(s.track, k).Cum_Dist, Pt(s.track, k).Elev);
        const std::string name = TrimRight(EntryName(s.roads, entry));
        const double highest = kSheetPlanBox.y0 - 0.1 - c.TextWidth(name);
        PrintAt(c, at.x, std::min(at.y + 0.15, highest), name);
    });
    SetPageFont(c, st, st.size, st.bold);
}

// Flags in the step below Base at ten staggered heights, numbered as on the plan. The text sits on its
// level (not hanging below it), so the lowest level stays inside the box; a name that would run past
// the box's right edge is put left of its pole.
void DrawRoadFlags(Canvas& c, const PageStyle& st, const Session& s, const SheetProfile& p) {
    const double hw = c.TextWidth("X") / 2;
    SetPageFont(c, st, kNameSize, st.bold);
    const double th = c.TextHeight("X");
    const double band = std::fabs(p.At(0, p.Base).y - p.At(0, p.Floor).y);
    ForEachRoadChange(s.track, SheetPointCount(s.track), [&](int k, int count) {
        const TrackPoint& tp = Pt(s.track, k);
        const int level = count % 10;
        const double fy = p.box.y0 + level * 0.1 * band;
        const CanvasPoint at = p.At(tp.Cum_Dist, tp.Elev > 0 ? tp.Elev : p.Base);
        const double top = fy + th + hw;
        SetLineWidth(c, st, 1);
        c.Line(at.x, std::max(at.y, top), at.x, top);
        SetLineWidth(c, st, 5);
        c.SetCurrent(at.x, top);
        c.LineTo(at.x + 2 * hw, top);
        c.LineTo(at.x, top - hw);
        const std::string label = Digits(count) + "-" + TrimRight(EntryName(s.roads, tp.Road));
        const double w = c.TextWidth(label);
        const double x = at.x + w + 2 * hw <= p.box.x1 ? at.x + 2 * hw : at.x - hw / 2 - w;
        PrintAt(c, x, fy + th, label);
    });
    SetPageFont(c, st, st.size, st.bold);
}

void DrawHorizontalLabels(Canvas& c, const PageStyle& st, const SheetProfile& p) {
    SetPageFont(c, st, st.size, st.bold);
    for (int i = 0; i <= p.distTicks; ++i) {
        const std::string t = Plain(i * p.dstep);
        const CanvasPoint at = p.At(i * p.dstep, p.Floor);
        PrintAt(c, at.x - c.TextWidth(t) / 2, at.y - kLabelGap, t);
    }
    const double th = c.TextHeight("X");
    for (int i = 0; i <= p.elevTicks; ++i) {
        const std::string t = Plain(p.Base + i * p.estep);
        const CanvasPoint at = p.At(0, p.Base + i * p.estep);
        PrintAt(c, at.x - c.TextWidth(t) - 2 * kLabelGap, at.y + th / 2, t);
    }
}

void DrawPlanPart(Canvas& c, const PageStyle& st, Session& s) {
    const PageBox& box = kSheetPlanBox;
    const Extents e = TrackPlanExtents(s.track);
    HardRanges r{e.Xmin, e.Ymin, e.Xmax, e.Ymax};
    Get_Hardscale(s.views, r, box, HardMode::Plan);
    const ViewState& v = s.views;
    SetLineWidth(c, st, 1);
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    c.SetForeColor(Palette(0));
    const int n = SheetPointCount(s.track);
    DrawPrintedPlanMarks(c, st, s, n, c.TextWidth("X"));
    HardMarkX(c, st, HardX(v, Pt(s.track, n).X), HardY(v, Pt(s.track, n).Y), 6, 0);
    SetLineWidth(c, st, 1);
    DrawRoadsInBox(c, s.roads, v, box);
    SetLineWidth(c, st, 5);
    c.SetCurrent(HardX(v, Pt(s.track, 1).X), HardY(v, Pt(s.track, 1).Y));
    for (int k = 2; k <= n; ++k) c.LineTo(HardX(v, Pt(s.track, k).X), HardY(v, Pt(s.track, k).Y));
}

// Title (shrunk until it fits the page), figures, date, view names and the web address.
void DrawPlanSheetText(Canvas& c, const PageStyle& st, const Session& s) {
    const double top = kSheetPlanBox.y1, right = kSheetPlanBox.x1;
    const std::string title = TrimRight(s.track.Title_Text);
    FitFontSize(c, st, title, kPageRight - kSheetPlanBox.x0, st.size + 6, st.size, true);
    PrintAt(c, kSheetPlanBox.x0, top + 0.6, title);
    SetPageFont(c, st, st.size + 2, true);
    PrintAt(c, kSheetPlanBox.x0, top + 0.25, RouteFigures(s));
    // The date ends at the box's right edge and stands clear of its frame, however long its form.
    SetPageFont(c, st, st.size, st.bold);
    PrintAt(c, std::min(right - 1.0, right - c.TextWidth(st.date)), top + 0.05 + c.TextHeight("X"), st.date);
    SetPageFont(c, st, st.size + 2, true);
    PrintAt(c, right - 1.1, top - 0.02, "Plan View");
    PrintAt(c, right - 1.45, kSheetProfileBox.y1 - 0.02, "Profile View");
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    PrintAt(c, right - 2.25, kSheetProfileBox.y1 + 0.15, kProductWebAddress);
}

// The listing's lines in columns: the first beside the profile, further ones beside it while they fit,
// then on new pages across the whole width.
void DrawListingLines(Canvas& c, const PageStyle& st, const ListingText& listing,
                      const std::function<void()>& newPage, double profileLeft) {
    const auto& lines = listing.lines;
    const std::string title = lines.empty() ? "" : lines[0];
    FitFontSize(c, st, title, kPageRight - kListingLeft, st.size + 6, st.size, true);
    const double titleH = c.TextHeight("X");
    PrintAt(c, kListingLeft, kListingTitleY, title);
    SetPageFont(c, st, st.size + 2, true);
    if (lines.size() > 1) PrintAt(c, kListingLeft, kListingTitleY - titleH, lines[1]);
    SetPageFont(c, st, st.size, st.bold);
    const double lh = c.TextHeight("X");
    double colWidth = 0;
    for (size_t i = 2; i < lines.size(); ++i) colWidth = std::max(colWidth, c.TextWidth(lines[i]));
    colWidth += 0.25;
    double x = kListingLeft, y = kListingTop, right = profileLeft - 0.3, top = kListingTop;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (y - lh < kListingBottom) {
            x += colWidth;
            if (x + colWidth - 0.25 > right) {
                if (newPage) newPage();
                SetPageFont(c, st, st.size, true);
                PrintAt(c, kListingLeft, kListingTitleY, TrimRight(title) + " (continued)");
                SetPageFont(c, st, st.size, st.bold);
                x = kListingLeft;
                right = kPageRight;
                top = kListingTitleY - 2 * lh;
            }
            y = top;
        }
        PrintAt(c, x, y, lines[i]);
        y -= lh;
    }
}

void DrawVerticalLabels(Canvas& c, const PageStyle& st, const SheetProfile& p) {
    const PageBox& b = p.box;
    Rotate_Text(c, st, 270, 10, st.bold);
    for (int i = 0; i <= p.distTicks; ++i) {
        const CanvasPoint at = p.At(i * p.dstep, p.Floor);
        PrintAt(c, b.x0 - kLabelGap, at.y, Plain(i * p.dstep));
    }
    PrintAt(c, b.x0 - 0.2, (b.y0 + b.y1) / 2 + 0.75, "DISTANCE   (MILES)");
    SetPageFont(c, st, st.size, st.bold);
    SetLineWidth(c, st, 3);
    const double cw = c.TextWidth("X"), th = c.TextHeight("X");
    for (int i = 0; i <= p.elevTicks; ++i) {
        const std::string t = Plain(p.Base + i * p.estep);
        const CanvasPoint at = p.At(0, p.Base + i * p.estep);
        PrintAt(c, at.x - (static_cast<double>(t.size()) - 1) * cw, b.y0 + th, t);
    }
    PrintAt(c, b.x0 + 0.25, b.y0 + 0.4, "ELEVATION   (FEET)");
}

// Names of the crossroads, landmarks, start and finish beside the curve, on a white ground so that they
// stay readable over the filled profile; left of it where they would run off the page.
void DrawVerticalNames(Canvas& c, const PageStyle& st, const Session& s, const SheetProfile& p) {
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    const double th = c.TextHeight("X");
    ForEachProfileName(s.track, s.roads, [&](int k, int entry) {
        const TrackPoint& tp = Pt(s.track, k);
        const CanvasPoint at = p.At(tp.Cum_Dist, tp.Elev > 0 ? tp.Elev : p.Base);
        const std::string name = TrimRight(EntryName(s.roads, entry));
        const double w = c.TextWidth(name);
        const double x = at.x + 0.05 + w <= kPageRight ? at.x + 0.05 : at.x - 0.05 - w;
        c.Box(x - 0.02, at.y + th / 2, x + w + 0.02, at.y - th / 2, Palette(15), true);
        c.SetForeColor(Palette(0));
        PrintAt(c, x, at.y + th / 2, name);
    });
}

bool StartSheet(Canvas& c, Session& s, const PageStyle& st) {
    if (SheetPointCount(s.track) < 3) return false;
    if (s.printer.Print_Orientation == 2) s.printer.Print_Orientation = 1;
    c.SetForeColor(Palette(0));
    SetPageFont(c, st, st.size, st.bold);
    return true;
}

}  // namespace

bool Hard_Plan_Profile(Canvas& c, Session& s, const PageStyle& st) {
    if (!StartSheet(c, s, st)) return false;
    SheetProfile p;
    if (FitSheetProfile(s.track, s.views, kSheetProfileBox, false, p)) {
        DrawSheetCurve(c, st, s.track, p);
        DrawProfileNames(c, st, s, p);
        DrawRoadFlags(c, st, s, p);
        DrawSheetGrid(c, st, p);
        DrawHorizontalLabels(c, st, p);
    }
    DrawPlanPart(c, st, s);
    DrawPlanSheetText(c, st, s);
    c.SetForeColor(Palette(0));
    SetLineWidth(c, st, 5);
    FrameBox(c, kSheetProfileBox);
    FrameBox(c, kSheetPlanBox);
    return true;
}

bool Hard_List_Profile(Canvas& c, Session& s, const PageStyle& st, const ListingText& listing,
                       const std::function<void()>& newPage) {
    if (!StartSheet(c, s, st)) return false;
    SheetProfile p;
    const bool profile = FitSheetProfile(s.track, s.views, kListProfileBox, true, p);
    if (profile) {
        DrawVerticalLabels(c, st, p);
        DrawSheetCurve(c, st, s.track, p);
        DrawSheetGrid(c, st, p);
        DrawVerticalNames(c, st, s, p);
        SetPageFont(c, st, st.size * 2 / 3, st.bold);
        PrintAt(c, kListProfileBox.x0, kListProfileBox.y1 - 0.05, kProductWebAddress);
    }
    c.SetForeColor(Palette(0));
    DrawListingLines(c, st, listing, newPage, kListProfileBox.x0);
    return true;
}
