/*
 * Draws one-pixel lines and dots by writing QRgb values straight into an image's pixel buffer.
 * Line passes ends that are both inside straight on; otherwise it drops segments with non-finite
 * coordinates and clips the rest to the image with Liang-Barsky. It then maps each end to the
 * pixel that contains it and walks between them with integer Bresenham. Dot writes one pixel, and
 * only when it lies inside.
 */
#include "platform/pixel_lines.h"

#include <cmath>
#include <cstdlib>

namespace {

// Liang-Barsky: cuts the segment to [0, w) x [0, h); false when nothing of it is left.
bool ClipToImage(double& x0, double& y0, double& x1, double& y1, double w, double h) {
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // Just inside the far edges, so that a cut end still falls on the last pixel.
    const double q[4] = {x0, w - 1e-9 - x0, y0, h - 1e-9 - y0};
    // One pass per edge (left, right, top, bottom); p of zero means the segment runs parallel to
    // that edge and lies wholly outside it when q is negative.
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        // Where the segment crosses this edge: negative p enters, raising t0, and positive p
        // leaves, lowering t1. For (-5, 2) to (5, 2) on a 10x10 image, the left edge gives t = -5
        // / -10 = 0.5, so x0 becomes 0.
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double sx = x0, sy = y0;
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
    return true;
}

int Cell(double v, int size) {
    const int i = static_cast<int>(std::floor(v));
    // Clamps after flooring, so an end that rounding puts just below 0 or at the size still lands
    // on an edge pixel.
    return i < 0 ? 0 : i >= size ? size - 1 : i;
}

}  // namespace

PixelTarget::PixelTarget(QImage& image)
    : bits_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      w_(image.width()),
      h_(image.height()) {}

void PixelTarget::Line(double x0, double y0, double x1, double y1, QRgb colour) {
    if (!Inside(x0, y0) || !Inside(x1, y1)) {
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        if (!ClipToImage(x0, y0, x1, y1, w_, h_)) return;
    }
    Bresenham(Cell(x0, w_), Cell(y0, h_), Cell(x1, w_), Cell(y1, h_), colour);
}

void PixelTarget::Bresenham(int ax, int ay, int bx, int by, QRgb colour) {
    // dy is held negative so that err = dx + dy balances both axes; when e2 passes both tests, x
    // and y step in the same iteration, giving a diagonal move.
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int stepX = ax < bx ? 1 : -1, stepY = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        bits_[ay * stride_ + ax] = colour;
        if (ax == bx && ay == by) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            ay += stepY;
        }
    }
}

void PixelTarget::Dot(double x, double y, QRgb colour) {
    // Inside rules out negatives, so truncating by cast here gives the same pixel as floor.
    if (Inside(x, y)) bits_[static_cast<qsizetype>(y) * stride_ + static_cast<int>(x)] = colour;
}
