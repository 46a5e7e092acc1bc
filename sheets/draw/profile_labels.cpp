/*
 * Places the movable labels of a printed profile through a shared LabelRoom. DrawProfileNames sets
 * names over the curve reading upwards, and DrawRoadFlags draws flags in the step under the axis;
 * each offers candidate spots to FindSpot and prints only where room was taken. Both leave the
 * font at the style's size.
 */
#include "sheets/draw/profile_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "sheets/draw/sheet_marks.h"
#include "views/draw/plan_route.h"

namespace {}  // namespace

void DrawProfileNames(Canvas& c, const PageStyle& st, const SheetScene& s, const SheetProfile& p,
                      LabelRoom& room) {
    Rotate_Text(c, st, 90, kNameSize, st.bold);
    const double th = c.TextHeight("X");
    const PageBox box = p.box.Upright();
    NearNames near(2 * th);
    ForEachProfileName(s.track, s.roads, [&](int k, int entry) {
        const TrackPoint& tp = Pt(s.track, k);
        const CanvasPoint at = p.OnCurve(tp);
        const std::string name = TrimRight(EntryName(s.roads, entry));
        if (near.Repeats(name, at.x)) return;
        const double w = c.TextWidth(name);
        // The name runs upwards from y: it starts 0.15 above the point, is lowered until its end
        // stays kLabelGap under the top, and never goes below kLabelGap over the foot.
        const double y = std::max(std::min(at.y + 0.15, box.y1 - kLabelGap - w), box.y0 + kLabelGap);
        std::vector<CanvasPoint> spots;
        // Candidates alternate sides at growing offsets of one text height, up to three either
        // way.
        for (int step : {0, -1, 1, -2, 2, -3, 3}) spots.push_back({at.x + step * th, y});
        if (const auto i = room.FindSpot(c, spots, name, 90, box)) TextAt(c, spots[*i].x, spots[*i].y, name);
    });
    SetPageFont(c, st, st.size, st.bold);
}

void DrawRoadFlags(Canvas& c, const PageStyle& st, const SheetScene& s, const SheetProfile& p,
                   LabelRoom& room) {
    SetPageFont(c, st, st.size, st.bold);
    const double hw = c.TextWidth("X") / 2;
    SetPageFont(c, st, kNameSize, st.bold);
    const double th = c.TextHeight("X");
    const PageBox box = p.box.Upright();
    const double band = std::fabs(p.At(0, p.Base).y - p.At(0, p.Floor).y);
    // band is the page height of the step between Base and Floor; the ten levels stand a tenth of
    // it apart, starting at the box's foot.
    auto levelY = [&](int level) { return box.y0 + level * 0.1 * band; };
    ForEachRoadChange(s.track, SheetPointCount(s.track), [&](int k, int count) {
        const TrackPoint& tp = Pt(s.track, k);
        const CanvasPoint at = p.OnCurve(tp);
        const std::string label = Digits(count) + "-" + TrimRight(EntryName(s.roads, tp.Road));
        const double w = c.TextWidth(label);
        // The text sits on its level (not hanging below it), so the lowest level stays inside the box.
        std::vector<CanvasPoint> spots;
        std::vector<int> levels;
        // A flag starts at its count's last digit and then tries the levels outwards: own 7 gives
        // 7, 8, 6, 9, 5, 4, 3, 2, 1, 0.
        const int own = count % 10;
        std::vector<int> order{own};
        for (int d = 1; d < 10; ++d) {
            if (own + d <= 9) order.push_back(own + d);
            if (own - d >= 0) order.push_back(own - d);
        }
        for (int level : order) {
            spots.push_back({at.x + 2 * hw, levelY(level) + th});
            spots.push_back({at.x - hw / 2 - w, levelY(level) + th});
            // There are two spots per level, right then left, so the index that was found maps
            // back to its level.
            levels.insert(levels.end(), 2, level);
        }
        const auto i = room.FindSpot(c, spots, label, 0, box);
        // With no free spot, the pole still ends at its own level, so the flags stay staggered.
        const double top = levelY(i ? levels[*i] : own) + th + hw;
        SetLineWidth(c, st, 1);
        // The pole runs down from the curve point to the flag's top; the pennant is two thick
        // strokes 2 hw wide and hw tall.
        c.Line(at.x, std::max(at.y, top), at.x, top);
        SetLineWidth(c, st, 5);
        c.SetCurrent(at.x, top);
        c.LineTo(at.x + 2 * hw, top);
        c.LineTo(at.x, top - hw);
        if (i) TextAt(c, spots[*i].x, spots[*i].y, label);
    });
    SetPageFont(c, st, st.size, st.bold);
}
