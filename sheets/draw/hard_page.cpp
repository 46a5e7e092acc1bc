/*
 * Shared helpers for printed pages, all driven by a PageStyle that PageStyleOf builds from the
 * settings: fonts, line widths scaled by the printer, titles and the date placed through a
 * LabelRoom, plan marks and roads clipped to a frame. Several calls leave the canvas font changed,
 * so callers set the font again before printing more text.
 */
#include "sheets/draw/hard_page.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/colour.h"
#include "common/numtext.h"
#include "views/draw/marks.h"
#include "views/draw/road_lines.h"

PageStyle PageStyleOf(const Settings& settings, double printerScale, const std::string& date) {
    PageStyle s;
    s.font = settings.Font3_name;
    // Sizes not strictly between 0 and 100 fall back to 12 points.
    s.size = settings.Font3_size > 0 && settings.Font3_size < 100 ? settings.Font3_size : 12;
    s.bold = settings.P_bold != 0;
    s.printerScale = printerScale > 0 ? printerScale : 1;
    s.date = date;
    return s;
}

double PageWidth(const Canvas& c) {
    return std::fabs(c.ScaleWidth());
}

double PageHeight(const Canvas& c) {
    return std::fabs(c.ScaleHeight());
}

void SetLineWidth(Canvas& c, const PageStyle& s, double k) {
    // k 5 at printerScale 0.3 rounds 1.5 up to 2 pixels; k 1 at 0.3 rounds to 0 and is raised to
    // 1.
    c.SetDrawWidth(std::max(1, static_cast<int>(std::lround(k * s.printerScale))));
}

void SetPageFont(Canvas& c, const PageStyle& s, double size, bool bold) {
    c.SetFont(s.font, size, bold, 0);
}

void Rotate_Text(Canvas& c, const PageStyle& s, double angle, double size, bool bold) {
    c.SetFont(s.font, size, bold, angle);
}

namespace {

// The text broken at the last blank that lets the first line fit `width`, when the rest fits too.
std::optional<std::vector<std::string>> SplitToFit(const Canvas& c, const std::string& text, double width) {
    // Blanks are tried from the last one backwards, so the first line is as long as will fit;
    // empty first lines and trailing blanks are passed over.
    for (size_t at = text.rfind(' '); at != std::string::npos && at > 0; at = text.rfind(' ', at - 1)) {
        const std::string first = TrimRight(text.substr(0, at));
        const size_t rest = text.find_first_not_of(' ', at);
        if (first.empty() || rest == std::string::npos) continue;
        if (c.TextWidth(first) > width) continue;
        const std::string second = text.substr(rest);
        // Once a first line fits, the choice is final: earlier blanks only lengthen the second
        // line, so if it is too wide here it is too wide at every earlier blank.
        if (c.TextWidth(second) <= width) return std::vector<std::string>{first, second};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

FittedTitle FitTitle(Canvas& c, const PageStyle& s, const std::string& text, double width, double size,
                     double smallest, bool twoLines) {
    // Steps down one point at a time, so size 18 with smallest 12 tries 18, 17, and so on down to
    // 12.
    for (double at = size; at >= smallest; at -= 1) {
        SetPageFont(c, s, at, true);
        if (c.TextWidth(text) <= width) return {{text}, at};
    }
    // Below the smallest size a title reads worse than on two lines; a word too long for any line
    // shrinks on its own.
    for (double at = std::min(size, s.size); twoLines && at >= 1; at -= 1) {
        SetPageFont(c, s, at, true);
        if (auto lines = SplitToFit(c, text, width)) return {*lines, at};
    }
    // Last resort: keeps shrinking below smallest and stops at 1 point even if the text still does
    // not fit.
    double at = smallest;
    for (; at > 1; at -= 1) {
        SetPageFont(c, s, at, true);
        if (c.TextWidth(text) <= width) break;
    }
    // Needed when smallest is 1 or less, because the loop then sets no font at all.
    SetPageFont(c, s, at, true);
    return {{text}, at};
}

void PrintTitle(Canvas& c, LabelRoom& room, const FittedTitle& title, double x, double top) {
    const double lh = c.TextHeight("X");
    const size_t n = title.lines.size();
    for (size_t i = 0; i < n; ++i)
        room.Print(c, x, top + static_cast<double>(n - 1 - i) * lh, title.lines[i]);
}

void PrintPageDate(Canvas& c, const PageStyle& s, LabelRoom& room, double right, double top) {
    SetPageFont(c, s, s.size, s.bold);
    room.Print(c, std::min(right - 1.0, right - c.TextWidth(s.date)), top + 0.05 + c.TextHeight("X"), s.date);
}

void HardMarkX(Canvas& c, const PageStyle& s, double x, double y, Mark kind, int colour) {
    const int width = c.DrawWidth();
    SetLineWidth(c, s, 1);
    // MarkX works on boxes whose y grows downwards; on a page it grows upwards, so the triangles turn
    // over (kind 5 points up on paper).
    MarkX(c, x, y, kind, colour, c.TextWidth("X"));
    c.SetDrawWidth(width);
}

void DrawRoadsInBox(Canvas& c, const RoadDatabase& roads, const AxisPair& page, const PageBox& box) {
    // Upright puts the corners in order so that the clip box holds x0 <= x1 and y0 <= y1 whichever
    // corners the frame was given by.
    const PageBox upright = box.Upright();
    const ClipBox clip{upright.x0, upright.y0, upright.x1, upright.y1};
    for (int n : roads.Road_List)
        if (roads.ValidEntry(n)) DrawRoadClipped(c, roads.Road[static_cast<size_t>(n)], page, clip);
}

void FrameBox(Canvas& c, const PageBox& box) {
    Outline(c, box.x0, box.y0, box.x1, box.y1);
}
