#pragma once
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "common/canvas.h"
#include "platform/grid_runs.h"

class QPaintDevice;

// The canvas every picture is drawn on, through a QPainter on a paint device of `width` x `height`
// pixels at `dpi` dots per inch: twips (1440 an inch) from the top-left by default, pixels, inches or a
// user scale. Antialiasing is off so that lines keep the exact colour a flood fill stops at. Two
// back-ends: ImageCanvas (a picture box's image) and PrinterCanvas (printer pages).
class PainterCanvas : public Canvas {
  public:
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;
    ~PainterCanvas() override;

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

    void Print(const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void SetFont(const std::string& family, double pointSize, bool bold, double angle = 0) override;

  protected:
    // `snapToPixels`: one-pixel solid lines and dots light exactly the pixels of a Bresenham walk, as
    // the screen pictures always have; otherwise they are true lines (a printer's pixels are too small
    // to matter).
    PainterCanvas(QPaintDevice& device, int width, int height, double dpi, bool snapToPixels);

    // Puts the lines waiting for their pen onto the device.
    void FlushPending() {
        if (!pendingRuns_.empty() || !pendingLines_.empty()) PaintPending();
    }
    // The painter on the device, begun on demand.
    QPainter& Painter();
    // Ends the device's painter; the next drawing begins a new one.
    void EndPainter();
    // Every drawing step goes through here, so that a back-end can repeat it elsewhere.
    virtual void PaintAlso(const std::function<void(QPainter&)>&) {}
    // The device's own 32-bit pixels when one-pixel lines and dots may be lit straight in them; none when
    // the back-end cannot, and the painter fills their runs instead.
    virtual PixelRows DirectRows() { return {}; }
    // The device's extent in pixels and the y direction of the inch scale.
    void SetScaleFromPixels(double perPixel, bool yUp);
    int DeviceWidth() const { return width_; }
    int DeviceHeight() const { return height_; }
    double Dpi() const { return dpi_; }
    Rgb FillColour() const { return fill_; }
    void ResetCurrent() { SetCurrent(scaleL_, scaleT_); }
    static QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

  private:
    QPointF Device(double x, double y) const { return {(x - scaleL_) * toPxX_, (y - scaleT_) * toPxY_}; }
    void UpdatePixelFactors();
    void PaintPending();
    void Paint(const std::function<void(QPainter&)>& op);
    bool OnePixelSolid() const { return style_ == DrawStyle::Solid && drawWidth_ <= 1; }
    QPen PenOf(Rgb colour) const;
    void PixelLine(QPointF from, QPointF to, Rgb colour);

    QPaintDevice& device_;
    int width_, height_;
    double dpi_;
    double tpp_;
    bool snap_;
    std::unique_ptr<QPainter> painter_;
    std::vector<QLineF> pendingLines_;  // drawn with the current pen at the next flush
    std::vector<QRect> pendingRuns_;    // pixel runs of one-pixel solid lines, in runsColour_
    Rgb runsColour_{0, 0, 0};

    ScaleMode mode_ = ScaleMode::Twips;
    double scaleL_ = 0, scaleT_ = 0, scaleW_ = 1, scaleH_ = 1;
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
