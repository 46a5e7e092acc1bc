#pragma once
#include <string>
#include <vector>

#include "common/colour.h"

// A picture box to draw on: the operations every drawing of the program uses. Coordinates are in the
// canvas's current scale: twips for screen boxes (y down), inches for printed pages (y up), or a user
// scale. Back-ends: a QImage behind a widget, a printer page, and a recording canvas for tests.
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3, Inches = 5 };

struct CanvasPoint {
    double x = 0;
    double y = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Clears to the background colour; CurrentX/CurrentY go to the top-left of the scale.
    virtual void Cls() = 0;
    virtual void SetBackColor(Rgb colour) = 0;
    virtual Rgb BackColor() const = 0;

    // The drawable extent in the current scale.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    // A user scale: (left, top) is the top-left corner, width/height may be negative (y upwards).
    virtual void SetScale(double left, double top, double width, double height) = 0;
    // Twips, pixels or inches from the top-left corner, y downwards.
    virtual void SetScaleMode(ScaleMode mode) = 0;
    virtual ScaleMode GetScaleMode() const = 0;
    // Twips per device pixel, for converting screen positions to the pixels FloodFill takes.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    virtual void SetForeColor(Rgb colour) = 0;
    virtual Rgb ForeColor() const = 0;
    // Width of lines, dots and circle outlines in device pixels.
    virtual void SetDrawWidth(int pixels) = 0;
    virtual int DrawWidth() const = 0;
    virtual void SetDrawStyle(DrawStyle style) = 0;
    virtual DrawStyle GetDrawStyle() const = 0;
    // Fill used inside circles when solid, and by FloodFill.
    virtual void SetFillColor(Rgb colour) = 0;
    virtual void SetFillSolid(bool solid) = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrent(double x, double y) = 0;

    // A dot at (x, y); the current point moves there.
    virtual void PSet(double x, double y) = 0;
    // Line from the current point to (x, y); the current point moves there.
    virtual void LineTo(double x, double y) = 0;
    // Line between two points in the foreground colour; the current point moves to the second.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Line in a given colour; the foreground colour stays as it is.
    virtual void Line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Rectangle outline in `colour`, its inside also painted in `colour` when `filled`.
    virtual void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) = 0;
    // Circle of radius r (in x units) in the foreground colour.
    virtual void Circle(double x, double y, double r) = 0;
    // Closed polygon outlined in `colour`, its inside also painted in `colour` when `filled`.
    virtual void Polygon(const std::vector<CanvasPoint>& points, Rgb colour, bool filled) = 0;
    // Fills outward from the seed, given in device pixels whatever the scale, up to pixels of
    // `boundary`, with the fill colour. A seed outside the picture fills nothing.
    virtual void FloodFill(int px, int py, Rgb boundary) = 0;

    // Text at CurrentX/CurrentY (top-left of the text) in the foreground colour; afterwards CurrentX is
    // at its end and CurrentY unchanged, as a Print with a trailing semicolon leaves it.
    virtual void Print(const std::string& text) = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
    // Font by family and point size; `angle` in degrees turns the text counter-clockwise.
    virtual void SetFont(const std::string& family, double pointSize, bool bold, double angle = 0) = 0;
};
