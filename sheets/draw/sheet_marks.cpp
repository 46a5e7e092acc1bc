/*
 * Draws the route onto a printed plan through a page transform: DrawPrintedTrack strokes the line
 * from point 1 to n, MarkPrintedEnd puts an up triangle at point n, and DrawPrintedPlanMarks adds
 * circles, road-change triangles and their labels. Points are read 1-based through Pt, so n must
 * not pass the table's last index. Labels go through the shared LabelRoom, which takes the first
 * free candidate spot, so whatever is labelled earlier claims space first.
 */
#include "sheets/draw/sheet_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "views/draw/plan_route.h"
#include "views/track_extents.h"

void DrawPrintedPlanMarks(Canvas& c, const PageStyle& st, const SheetScene& s, const AxisPair& page, int n,
                          double numberGap, LabelRoom& room, const PageBox& within) {
    struct Place {
        double x, y;
        std::string name;
    };
    std::vector<Place> places;
    for (int k = 1; k <= n; ++k) {
        const Road_Point* rp = RoadPointBehind(s.roads, Pt(s.track, k));
        // A point gets no circle when no road point lies behind it, when its id is 10 or below, or
        // when its entry is no named place.
        if (!rp || rp->Id <= 10 || !IsNamedPlace(s.roads, rp->Id)) continue;
        const double x = page.X(Pt(s.track, k).X), y = page.Y(Pt(s.track, k).Y);
        // The circle is drawn at every pass; only the name is collected once.
        HardMarkX(c, st, x, y, Mark::Circle, palette::Black);
        // A place passed twice is named once.
        const std::string name = TrimRight(EntryName(s.roads, rp->Id));
        // Two passes count as one place when the names match and both page coordinates differ by
        // under 0.01 inch, e.g. (3.000, 5.000) and (3.004, 4.995).
        const bool named = std::any_of(places.begin(), places.end(), [&](const Place& p) {
            return p.name == name && std::fabs(p.x - x) < 0.01 && std::fabs(p.y - y) < 0.01;
        });
        if (!named) places.push_back({x, y, name});
    }
    // The road counters first: the listing and the profile's flags refer to them.
    const double th = c.TextHeight("X"), g = numberGap;
    // Width 2 through the page style for the triangles; it stays set for the place names that
    // follow.
    SetLineWidth(c, st, 2);
    ForEachRoadChange(s.track, n, [&](int k, int count) {
        const double x = page.X(Pt(s.track, k).X), y = page.Y(Pt(s.track, k).Y);
        HardMarkX(c, st, x, y, Mark::DownTriangle, palette::Black);
        const std::string t = Digits(count);
        const double w = c.TextWidth(t);
        // Candidates in order: right of the triangle by the gap, then ending the gap left of it,
        // the same pair a text height up and half a height down, then centred above and below.
        room.PrintFirstFree(c,
                            {{x + g, y},
                             {x - g - w, y},
                             {x + g, y + th},
                             {x - g - w, y + th},
                             {x + g, y - th / 2},
                             {x - g - w, y - th / 2},
                             {x - w / 2, y + th + g / 2},
                             {x - w / 2, y - g / 2}},
                            t, 0, within);
    });
    for (const Place& p : places) {
        const double w = c.TextWidth(p.name), x = p.x, y = p.y;
        // Names try fixed inch offsets, first starting 0.5 left and 0.15 above, then centred above
        // or below, beside the circle, and a text height further out; a 1.0-inch name at x = 3
        // centred starts at x = 2.5.
        room.PrintFirstFree(c,
                            {{x - 0.5, y + 0.15},
                             {x - w / 2, y + 0.15},
                             {x - w / 2, y - 0.1},
                             {x + 0.1, y + th / 2},
                             {x - 0.1 - w, y + th / 2},
                             {x - w / 2, y + 0.15 + th},
                             {x - w / 2, y - 0.1 - th},
                             {x + 0.1 - w, y + 0.15},
                             {x - 0.1, y + 0.15}},
                            p.name, 0, within);
    }
}

void DrawPrintedTrack(Canvas& c, const TrackState& track, const AxisPair& page, int n) {
    // With n = 1 only the current point is set and nothing is stroked.
    c.SetCurrent(page.X(Pt(track, 1).X), page.Y(Pt(track, 1).Y));
    for (int k = 2; k <= n; ++k) c.LineTo(page.X(Pt(track, k).X), page.Y(Pt(track, k).Y));
}

void MarkPrintedEnd(Canvas& c, const PageStyle& st, const TrackState& track, const AxisPair& page, int n) {
    HardMarkX(c, st, page.X(Pt(track, n).X), page.Y(Pt(track, n).Y), Mark::UpTriangle, palette::Black);
}
