#pragma once
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/road_model.h"
#include "common/settings.h"
#include "common/view_state.h"
#include "sheets/draw/label_room.h"
#include "sheets/hard_scale.h"
#include "views/draw/draw_kit.h"
#include "views/draw/marks.h"

// What every printed page shares: the printer font, line widths in multiples of the printer scale,
// the page transform's marks and rotated text, clipped road lines and the text block.

// The address printed on every page.
inline const char* const kProductWebAddress = "routewright.example.org";

struct PageStyle {
    std::string font = "Courier New";  // Settings.Font3_name
    double size = 12;                  // S: Settings.Font3_size, points
    bool bold = true;                  // Settings.P_bold
    double printerScale = 1;           // device pixels of one line-width unit
    std::string date;                  // today's date in its short form
};

// The page style of the settings, for a printer whose line-width unit is `printerScale` pixels.
PageStyle PageStyleOf(const Settings& settings, double printerScale, const std::string& date);

// The page's printable width and height in inches: the canvas's scale.
double PageWidth(const Canvas& c);
double PageHeight(const Canvas& c);

// Line width k x Printer_Scale (at least one pixel).
void SetLineWidth(Canvas& c, const PageStyle& s, double k);
// The printer font at `size` points; `bold` as given.
void SetPageFont(Canvas& c, const PageStyle& s, double size, bool bold);
// The printer font turned by `angle` degrees counter-clockwise (90 reads upwards, 270 downwards).
void Rotate_Text(Canvas& c, const PageStyle& s, double angle, double size, bool bold);

// A title set to fit a width: its lines (one or two) and the font size they take.
struct FittedTitle {
    std::vector<std::string> lines;
    double size = 0;
};
// `text` fitted into `width`: on one line at the largest size from `size` down to `smallest`; else,
// when `twoLines`, broken at a blank into two lines at the largest size from the printer font's size
// (or `size`, when smaller) down at which both fit; else on one line at the size it fits. The font
// (bold) is left at the size chosen.
FittedTitle FitTitle(Canvas& c, const PageStyle& s, const std::string& text, double width, double size,
                     double smallest, bool twoLines);

// The title's lines in its font, the last with its top at `top`, the first above it, from `x`.
void PrintTitle(Canvas& c, LabelRoom& room, const FittedTitle& title, double x, double top);

// The date above a frame whose top right corner is (right, top): ending at `right`, or an inch left of
// it when it is short, its foot 0.05 in above the frame.
void PrintPageDate(Canvas& c, const PageStyle& s, LabelRoom& room, double right, double top);

// The marks of the plan (2 square, 4 circle, 5 and 6 triangles) at a page position, r = half the width
// of "X" in the current font, line width 1 x Printer_Scale; line width and colour are restored.
void HardMarkX(Canvas& c, const PageStyle& s, double x, double y, Mark kind, int colour);

// Every road of the database that has points, through the page transform, segment by segment, cut at
// the edges of `box` (a segment with both ends outside is left out).
void DrawRoadsInBox(Canvas& c, const RoadDatabase& roads, const AxisPair& page, const PageBox& box);

// A rectangle outline at the current line width in the foreground colour.
void FrameBox(Canvas& c, const PageBox& box);
