#pragma once
#include <QImage>

// One-pixel solid lines written straight into a 32-bit image: the common case of every plan and
// profile, many times faster than a painter for the hundreds of thousands of short road segments of a
// full map. Pixel (i, j) covers device positions [i, i + 1) x [j, j + 1); both ends are drawn; the parts
// outside the image are cut off.
class PixelTarget {
  public:
    // `image` must be 32 bits a pixel and stay the same size while the target is in use.
    explicit PixelTarget(QImage& image);

    void Line(double x0, double y0, double x1, double y1, QRgb colour);
    void Dot(double x, double y, QRgb colour);

  private:
    bool Inside(double x, double y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    void Bresenham(int ax, int ay, int bx, int by, QRgb colour);

    QRgb* bits_;
    qsizetype stride_;  // pixels a row
    int w_, h_;
};
