#pragma once
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <memory>
#include <vector>

#include "common/canvas.h"
#include "platform/pixel_lines.h"

// A canvas over a persistent QImage (a picture box's drawing). The default scale is twips with y
// downward, twips per pixel = 1440 / logical DPI; user scales (also with negative heights), pixels and
// inches can be chosen. Lines are drawn without antialiasing so that a flood fill finds the exact
// boundary colour; solid one-pixel lines are written straight into the image. Make one per drawing:
// lines drawn with other pens reach the image at Flush() or destruction.
class QImageCanvas : public Canvas {
  public:
    QImageCanvas(QImage& image, double logicalDpi);
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    // Puts everything drawn so far into the image and releases the painter.
    void Flush();

    void Cls() override;
    void SetBackColor(Rgb colour) override { back_ = colour; }
    Rgb BackColor() const override { return back_; }

    double ScaleWidth() const override { return scaleW_; }
    double ScaleHeight() const override { return scaleH_; }
    double ScaleLeft() const override { return scaleL_; }
    double ScaleTop() const override { return scaleT_; }
    void SetScale(double left, double top, double width, double height) override;
    void SetScaleMode(ScaleMode mode) override;
    ScaleMode GetScaleMode() const override { return mode_; }
    double TwipsPerPixelX() const override { return tpp_; }
    double TwipsPerPixelY() const override { return tpp_; }

    void SetForeColor(Rgb colour) override;
    Rgb ForeColor() const override { return fore_; }
    void SetDrawWidth(int pixels) override;
    int DrawWidth() const override { return drawWidth_; }
    void SetDrawStyle(DrawStyle style) override;
    DrawStyle GetDrawStyle() const override { return style_; }
    void SetFillColor(Rgb colour) override { fill_ = colour; }
    void SetFillSolid(bool solid) override { fillSolid_ = solid; }

    double CurrentX() const override { return curX_; }
    double CurrentY() const override { return curY_; }
    void SetCurrent(double x, double y) override;

    void PSet(double x, double y) override;
    void LineTo(double x, double y) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void Circle(double x, double y, double r) override;
    void Polygon(const std::vector<CanvasPoint>& points, Rgb colour, bool filled) override;
    void FloodFill(int px, int py, Rgb boundary) override;

    void Print(const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void SetFont(const std::string& family, double pointSize, bool bold, double angle = 0) override;

  private:
    QPointF Device(double x, double y) const;
    void UpdatePixelFactors();
    void LineInPixels(QPointF from, QPointF to, QRgb colour);
    // Solid one-pixel lines and dots go straight into the image; the rest through the painter.
    bool OnePixelSolid() const { return style_ == DrawStyle::Solid && drawWidth_ <= 1; }
    QPainter& Painter();  // begun on demand, pen set to the current state
    QPen PenOf(Rgb colour) const;
    void FlushLines();
    void EndPainter();

    QImage& image_;
    double dpi_;
    double tpp_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PixelTarget> pixels_;
    std::vector<QLineF> pending_;  // lines waiting to be drawn with the current pen

    ScaleMode mode_ = ScaleMode::Twips;
    double scaleL_ = 0, scaleT_ = 0, scaleW_ = 0, scaleH_ = 0;
    double toPxX_ = 1, toPxY_ = 1;  // device pixels per unit of the scale
    Rgb fore_{0, 0, 0};
    Rgb back_{255, 255, 255};
    Rgb fill_{0, 0, 0};
    bool fillSolid_ = false;
    int drawWidth_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    double curX_ = 0, curY_ = 0;
    QFont font_;
    double fontAngle_ = 0;
};
