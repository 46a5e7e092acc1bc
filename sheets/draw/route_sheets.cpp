/*
 * Draws the two route sheets in inches with y up. Hard_Plan_Profile puts the profile and the plan
 * in fixed boxes with the title, figures and date; Hard_List_Profile puts an upright profile
 * beside a listing that flows into columns and onto new pages. Each page has one LabelRoom, and
 * texts fixed in place are printed before the labels that may move. Both draw nothing for fewer
 * than 3 points, and the parts that need the profile are skipped when it cannot be fitted.
 */
#include "sheets/draw/route_sheets.h"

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

constexpr double kPageRight = 8.0;  // text keeps left of this (Letter is 8.5 wide)

std::string RouteFigures(const SheetScene& s) {
    const TrackState& t = s.track;
    const int r = t.Cur_Route;
    // A current route outside 1..Route_Count gives an empty number, so the figures then begin with
    // ", ".
    const std::string number = r >= 1 && r <= s.routes.Route_Count() ? s.routes.At(r).Number : "";
    return number + ", " + RouteFiguresText(t, s.units);
}

std::string Plain(double v) {
    // Whole values print with no decimals and others with one, so 12 gives "12" and 12.5 gives
    // "12.5".
    return FormatPattern(v, v == std::floor(v) ? "0" : "0.0");
}

void DrawHorizontalLabels(Canvas& c, const PageStyle& st, const SheetProfile& p, LabelRoom& room) {
    SetPageFont(c, st, st.size, st.bold);
    for (int i = 0; i <= p.distTicks; ++i) {
        const std::string t = Plain(p.ShownDistance(i * p.DistanceStep()));
        const CanvasPoint at = p.At(i * p.DistanceStep(), p.Floor);
        // Each distance label is centred on its tick and hangs kLabelGap below the floor line of
        // the flags' step.
        room.Print(c, at.x - c.TextWidth(t) / 2, at.y - kLabelGap, t);
    }
    const double th = c.TextHeight("X");
    for (int i = 0; i <= p.elevTicks; ++i) {
        const std::string t = Plain(p.ShownHeight(p.Base + i * p.a));
        const CanvasPoint at = p.At(0, p.Base + i * p.a);
        // Each elevation label ends two gaps left of the axis and is raised half a text height so
        // that it centres on its line.
        room.Print(c, at.x - c.TextWidth(t) - 2 * kLabelGap, at.y + th / 2, t);
    }
}

void DrawPlanPart(Canvas& c, const PageStyle& st, const SheetScene& s, LabelRoom& room) {
    const PageBox& box = kSheetPlanBox;
    const Extents e = TrackPlanExtents(s.track);
    const std::optional<PageFit> fit = FitPage({e.Xmin, e.Ymin, e.Xmax, e.Ymax}, box, HardMode::Plan);
    if (!fit) return;  // a route at one place: no scale to draw it at
    const AxisPair& page = fit->pair;
    SetLineWidth(c, st, 1);
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    c.SetForeColor(Palette(palette::Black));
    const int n = SheetPointCount(s.track);
    DrawPrintedPlanMarks(c, st, s, page, n, c.TextWidth("X"), room, box);
    MarkPrintedEnd(c, st, s.track, page, n);
    SetLineWidth(c, st, 1);
    DrawRoadsInBox(c, s.roads, page, box);
    // The track is drawn last, at 5 x scale, so that it lies over the marks and the roads.
    SetLineWidth(c, st, 5);
    DrawPrintedTrack(c, s.track, page, n);
}

// Title (shrunk, or broken into two lines, until it fits the page), figures, date, view names and the
// web address.
void DrawPlanSheetText(Canvas& c, const PageStyle& st, const SheetScene& s, LabelRoom& room) {
    const double top = kSheetPlanBox.y1, right = kSheetPlanBox.x1;
    const std::string title = TrimRight(s.track.Title_Text);
    // The title spans from the plan box's left edge to kPageRight, shrinking from size+6 down to
    // five sixths of the style size before it breaks into two lines (at 12 points, from 18 down to
    // 10).
    PrintTitle(c, room,
               FitTitle(c, st, title, kPageRight - kSheetPlanBox.x0, st.size + 6, st.size * 5 / 6, true),
               kSheetPlanBox.x0, top + 0.6);
    SetPageFont(c, st, st.size + 2, true);
    room.Print(c, kSheetPlanBox.x0, top + 0.25, RouteFigures(s));
    PrintPageDate(c, st, room, right, top);
    SetPageFont(c, st, st.size + 2, true);
    room.Print(c, right - 1.1, top - 0.02, "Plan View");
    room.Print(c, right - 1.45, kSheetProfileBox.y1 - 0.02, "Profile View");
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    room.Print(c, right - 2.25, kSheetProfileBox.y1 + 0.15, kProductWebAddress);
}

// The listing's title, shrunk or broken into two lines until it fits the page; the lines' foot.
double DrawListingTitle(Canvas& c, const PageStyle& st, LabelRoom& room, const std::string& title,
                        double size) {
    PrintTitle(c, room, FitTitle(c, st, title, kPageRight - kListingLeft, size, st.size * 5 / 6, true),
               kListingLeft, kListingTitleY);
    // A two-line title grows upwards from kListingTitleY, so its foot is one line height below it
    // either way.
    return kListingTitleY - c.TextHeight("X");
}

// The listing's lines in columns: the first beside the profile, further ones beside it while they fit,
// then on new pages across the whole width.
void DrawListingLines(Canvas& c, const PageStyle& st, LabelRoom& room, const ListingText& listing,
                      const std::function<void()>& newPage, double profileLeft) {
    const auto& lines = listing.lines;
    // lines[0] is the title and lines[1] the line under it; the body starts at index 2. An empty
    // listing still prints an empty title.
    const std::string title = lines.empty() ? "" : lines[0];
    const double titleFoot = DrawListingTitle(c, st, room, title, st.size + 6);
    SetPageFont(c, st, st.size + 2, true);
    if (lines.size() > 1) TextAt(c, kListingLeft, titleFoot, lines[1]);
    SetPageFont(c, st, st.size, st.bold);
    const double lh = c.TextHeight("X");
    double colWidth = 0;
    // All columns share one width: the widest body line plus 0.25 in.
    for (size_t i = 2; i < lines.size(); ++i) colWidth = std::max(colWidth, c.TextWidth(lines[i]));
    colWidth += 0.25;
    double x = kListingLeft, y = kListingTop, right = profileLeft - 0.3, top = kListingTop;
    for (size_t i = 2; i < lines.size(); ++i) {
        // A line that would reach below kListingBottom moves to the top of the next column.
        if (y - lh < kListingBottom) {
            x += colWidth;
            // When a column would pass right (0.3 in left of the profile on the first page,
            // kPageRight after that), a new page is started with its own room and a smaller
            // continued title.
            if (x + colWidth - 0.25 > right) {
                if (newPage) newPage();
                LabelRoom next(PageWidth(c), PageHeight(c));
                const double foot = DrawListingTitle(c, st, next, TrimRight(title) + " (continued)", st.size);
                SetPageFont(c, st, st.size, st.bold);
                x = kListingLeft;
                right = kPageRight;
                // On new pages the columns start one line under the continued title; on the first
                // page they start at kListingTop.
                top = foot - lh;
            }
            y = top;
        }
        TextAt(c, x, y, lines[i]);
        y -= lh;
    }
}

void DrawVerticalLabels(Canvas& c, const PageStyle& st, const SheetProfile& p, LabelRoom& room) {
    const PageBox& b = p.box;
    // Distance labels read downwards at 10 points from each tick, in a column kLabelGap left of
    // the box.
    Rotate_Text(c, st, 270, 10, st.bold);
    for (int i = 0; i <= p.distTicks; ++i) {
        const CanvasPoint at = p.At(i * p.DistanceStep(), p.Floor);
        room.Print(c, b.x0 - kLabelGap, at.y, Plain(p.ShownDistance(i * p.DistanceStep())), 270);
    }
    // The axis title stands left of the distance labels, starting 0.75 in above the box's middle
    // and reading downwards.
    room.Print(c, b.x0 - 0.2, (b.y0 + b.y1) / 2 + 0.75, AxisTitle("DISTANCE", p.units, Measure::Distance),
               270);
    SetPageFont(c, st, st.size, st.bold);
    SetLineWidth(c, st, 3);
    const double cw = c.TextWidth("X"), th = c.TextHeight("X");
    for (int i = 0; i <= p.elevTicks; ++i) {
        const std::string t = Plain(p.ShownHeight(p.Base + i * p.a));
        const CanvasPoint at = p.At(0, p.Base + i * p.a);
        // Elevation runs across the page here, so its labels stand in a row one text height above
        // the box's foot, each shifted left by one character less than its length.
        room.Print(c, at.x - (static_cast<double>(t.size()) - 1) * cw, b.y0 + th, t);
    }
    room.Print(c, b.x0 + 0.25, b.y0 + 0.4, AxisTitle("ELEVATION", p.units, Measure::Height));
}

// Names of the crossroads, landmarks, start and finish beside the curve, on a white ground so that they
// stay readable over the filled profile; left of it where they would run out of the box. The ground
// keeps clear of the frame, and a name moves along the curve a line at a time where another stands.
void DrawVerticalNames(Canvas& c, const PageStyle& st, const SheetScene& s, const SheetProfile& p,
                       LabelRoom& room) {
    // ground is the white margin either side of a name; FindSpot pads by it, so it stays inside
    // the inset box as well.
    constexpr double ground = 0.02;
    SetPageFont(c, st, st.size * 2 / 3, st.bold);
    const double th = c.TextHeight("X");
    const PageBox inner = p.box.Upright().Inset(kLabelGap);
    NearNames near(2 * th);
    ForEachProfileName(s.track, s.roads, [&](int k, int entry) {
        const TrackPoint& tp = Pt(s.track, k);
        const CanvasPoint at = p.OnCurve(tp);
        const std::string name = TrimRight(EntryName(s.roads, entry));
        // Repeats are judged along y, because distance runs up the page on this profile.
        if (near.Repeats(name, at.y)) return;
        const double w = c.TextWidth(name);
        // The name goes 0.05 in right of the point when it and its ground fit before inner.x1;
        // otherwise it goes left of the point, but not past inner.x0 plus the ground.
        const double x =
            at.x + 0.05 + w + ground <= inner.x1 ? at.x + 0.05 : std::max(inner.x0 + ground, at.x - 0.05 - w);
        const double lo = inner.y0 + th / 2, hi = inner.y1 - th / 2;
        // The centre is clamped so that a full text height stays inside. Candidates then step a
        // line up or down, up to four, and those out of range are dropped, so a point at the top
        // keeps only the steps downwards.
        const double centre = std::min(std::max(at.y, lo), hi);
        std::vector<CanvasPoint> spots;
        for (int step : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
            const double y = centre + step * th;
            // Adding th/2 turns the centre into the text's top, from which it is printed.
            if (y >= lo && y <= hi) spots.push_back({x, y + th / 2});
        }
        const auto i = room.FindSpot(c, spots, name, 0, inner, ground);
        if (!i) return;
        const double y = spots[*i].y;
        // The white ground covers the text's height under its top, ground-wide extra either side,
        // before the black text is printed over it.
        c.Box(x - ground, y, x + w + ground, y - th, Palette(palette::White), true);
        c.SetForeColor(Palette(palette::Black));
        TextAt(c, x, y, name);
    });
}

bool StartSheet(Canvas& c, const SheetScene& s, const PageStyle& st) {
    if (SheetPointCount(s.track) < 3) return false;
    c.SetForeColor(Palette(palette::Black));
    SetPageFont(c, st, st.size, st.bold);
    return true;
}

}  // namespace

bool Hard_Plan_Profile(Canvas& c, const SheetScene& s, const PageStyle& st) {
    if (!StartSheet(c, s, st)) return false;
    LabelRoom room(PageWidth(c), PageHeight(c));
    // Both frames are added first, so no text placed later crosses their sides.
    room.AddFrame(kSheetProfileBox);
    room.AddFrame(kSheetPlanBox);
    const std::optional<SheetProfile> p = FitSheetProfile(s.track, kSheetProfileBox, false, s.units);
    // The texts whose place is fixed first, so that the labels that may move find room around them.
    if (p) {
        DrawSheetCurve(c, st, s.track, *p);
        DrawHorizontalLabels(c, st, *p, room);
    }
    DrawPlanSheetText(c, st, s, room);
    if (p) {
        DrawRoadFlags(c, st, s, *p, room);
        DrawProfileNames(c, st, s, *p, room);
        DrawSheetGrid(c, st, *p);
    }
    // The plan is drawn after the profile's labels, so the plan marks look for room around texts
    // already placed.
    DrawPlanPart(c, st, s, room);
    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, st, 5);
    // The frames are drawn last, at 5 x scale, over the curve, the grid and the roads.
    FrameBox(c, kSheetProfileBox);
    FrameBox(c, kSheetPlanBox);
    return true;
}

bool Hard_List_Profile(Canvas& c, const SheetScene& s, const PageStyle& st, const ListingText& listing,
                       const std::function<void()>& newPage) {
    if (!StartSheet(c, s, st)) return false;
    LabelRoom room(PageWidth(c), PageHeight(c));
    room.AddFrame(kListProfileBox);
    const std::optional<SheetProfile> p = FitSheetProfile(s.track, kListProfileBox, true, s.units);
    if (p) {
        DrawVerticalLabels(c, st, *p, room);
        SetPageFont(c, st, st.size * 2 / 3, st.bold);
        // The web address stands inside the top of the profile box.
        room.Print(c, kListProfileBox.x0, kListProfileBox.y1 - 0.05, kProductWebAddress);
        DrawSheetCurve(c, st, s.track, *p);
        DrawSheetGrid(c, st, *p);
        DrawVerticalNames(c, st, s, *p, room);
    }
    c.SetForeColor(Palette(palette::Black));
    // The listing's columns stop 0.3 in left of kListProfileBox.x0 on this page, and the listing
    // continues on the pages that newPage starts.
    DrawListingLines(c, st, room, listing, newPage, kListProfileBox.x0);
    return true;
}
