#pragma once
#include <string>

#include "common/canvas.h"
#include "common/road_model.h"
#include "common/settings.h"
#include "common/view_state.h"
#include "sheets/hard_scale.h"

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

// Line width k x Printer_Scale (at least one pixel).
void SetLineWidth(Canvas& c, const PageStyle& s, double k);
// The printer font at `size` points; `bold` as given.
void SetPageFont(Canvas& c, const PageStyle& s, double size, bool bold);
// The printer font turned by `angle` degrees counter-clockwise (90 reads upwards, 270 downwards).
void Rotate_Text(Canvas& c, const PageStyle& s, double angle, double size, bool bold);
// `text` with its top-left corner at (x, y).
void PrintAt(Canvas& c, double x, double y, const std::string& text);
// The largest size from `size` down to `smallest` at which `text` fits in `width`; the font is left
// at that size.
double FitFontSize(Canvas& c, const PageStyle& s, const std::string& text, double width, double size,
                   double smallest, bool bold);

// The marks of the plan (2 square, 4 circle, 5 and 6 triangles) at a page position, r = half the width
// of "X" in the current font, line width 1 x Printer_Scale; line width and colour are restored.
void HardMarkX(Canvas& c, const PageStyle& s, double x, double y, int kind, int colour);

// Every road of the database that has points, through the page transform, segment by segment, cut at
// the edges of `box` (a segment with both ends outside is left out).
void DrawRoadsInBox(Canvas& c, const RoadDatabase& roads, const ViewState& v, const PageBox& box);

// A rectangle outline at the current line width in the foreground colour.
void FrameBox(Canvas& c, const PageBox& box);
