#include "platform/grid_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Liang-Barsky: cuts the segment to [0, w) x [0, h); false when nothing of it is left.
bool ClipToDevice(double& x0, double& y0, double& x1, double& y1, double w, double h) {
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // Just inside the far edges, so that a cut end still falls on the last pixel.
    const double q[4] = {x0, w - 1e-9 - x0, y0, h - 1e-9 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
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
    return i < 0 ? 0 : i >= size ? size - 1 : i;
}

bool Inside(double x, double y, int w, int h) {
    return x >= 0 && y >= 0 && x < w && y < h;
}

// Collects the walk's pixels into runs along the line's main direction.
class RunCollector {
  public:
    RunCollector(std::vector<QRect>& runs, bool alongX) : runs_(runs), alongX_(alongX) {}
    void Add(int x, int y) {
        if (open_ && (alongX_ ? y == y_ && x == last_ + step_ : x == x_ && y == last_ + step_)) {
            last_ += step_;
            return;
        }
        Close();
        open_ = true;
        x_ = x;
        y_ = y;
        last_ = alongX_ ? x : y;
    }
    void SetStep(int step) { step_ = step; }
    void Close() {
        if (!open_) return;
        const int from = alongX_ ? x_ : y_;
        const int lo = std::min(from, last_), len = std::abs(last_ - from) + 1;
        runs_.push_back(alongX_ ? QRect(lo, y_, len, 1) : QRect(x_, lo, 1, len));
        open_ = false;
    }

  private:
    std::vector<QRect>& runs_;
    bool alongX_;
    bool open_ = false;
    int x_ = 0, y_ = 0, last_ = 0, step_ = 1;
};

// Every pixel of the walk from (ax, ay) to (bx, by), both ends included, handed to `plot` in order.
template <typename Plot>
void WalkGrid(int ax, int ay, int bx, int by, Plot plot) {
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int stepX = ax < bx ? 1 : -1, stepY = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(ax, ay);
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

void Bresenham(std::vector<QRect>& runs, int ax, int ay, int bx, int by) {
    const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
    RunCollector collect(runs, dx >= dy);
    collect.SetStep(dx >= dy ? (ax < bx ? 1 : -1) : (ay < by ? 1 : -1));
    WalkGrid(ax, ay, bx, by, [&collect](int x, int y) { collect.Add(x, y); });
    collect.Close();
}

// A coordinate a hair off a pixel line (float rounding of the scale) is put on it, and the box's far
// edge counts as its last pixel: a frame drawn along the edges then shows on every picture, rather than
// on those whose rounding happened to fall inside.
constexpr double kHair = 1e-3;  // pixels

double Snap(double v, int size) {
    const double nearest = std::floor(v + 0.5);  // inlined, unlike std::round
    if (std::fabs(v - nearest) < kHair) v = nearest;
    return v == size ? size - 1 : v;
}

// Cell(Snap(v)) for a v well inside the device, without the rounding calls: nearly every end of a
// road line is one, and the general path cost most of a full road map's drawing.
bool InnerCell(double v, int size, int& cell) {
    if (!(v >= 0 && v < size - 1)) return false;
    const int i = static_cast<int>(v);
    cell = (i + 1) - v < kHair ? i + 1 : i;
    return true;
}

// The pixel cells of a line's ends after snapping and cutting to the device; false when nothing of it
// is on the device.
bool GridEnds(double x0, double y0, double x1, double y1, int w, int h, int cells[4]) {
    if (InnerCell(x0, w, cells[0]) && InnerCell(y0, h, cells[1]) && InnerCell(x1, w, cells[2]) &&
        InnerCell(y1, h, cells[3]))
        return true;
    x0 = Snap(x0, w);
    x1 = Snap(x1, w);
    y0 = Snap(y0, h);
    y1 = Snap(y1, h);
    if (!Inside(x0, y0, w, h) || !Inside(x1, y1, w, h)) {
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            return false;
        if (!ClipToDevice(x0, y0, x1, y1, w, h)) return false;
    }
    cells[0] = Cell(x0, w);
    cells[1] = Cell(y0, h);
    cells[2] = Cell(x1, w);
    cells[3] = Cell(y1, h);
    return true;
}

}  // namespace

void AppendGridLine(std::vector<QRect>& runs, double x0, double y0, double x1, double y1, int w, int h) {
    int c[4];
    if (!GridEnds(x0, y0, x1, y1, w, h, c)) return;
    // A road's densified points lie far closer than a pixel on a whole-region plan: a segment inside the
    // pixel the previous one ended on adds nothing.
    if (c[0] == c[2] && c[1] == c[3] && !runs.empty() && runs.back().contains(c[0], c[1])) return;
    Bresenham(runs, c[0], c[1], c[2], c[3]);
}

void AppendGridDot(std::vector<QRect>& runs, double x, double y, int w, int h) {
    if (Inside(x, y, w, h)) runs.emplace_back(static_cast<int>(x), static_cast<int>(y), 1, 1);
}

void PaintGridLine(const PixelRows& rows, uint32_t pixel, double x0, double y0, double x1, double y1, int w,
                   int h) {
    int c[4];
    if (!GridEnds(x0, y0, x1, y1, w, h, c)) return;
    WalkGrid(c[0], c[1], c[2], c[3],
             [&rows, pixel](int x, int y) { rows.bits[rows.stride * y + x] = pixel; });
}

void PaintGridDot(const PixelRows& rows, uint32_t pixel, double x, double y, int w, int h) {
    if (Inside(x, y, w, h)) rows.bits[rows.stride * static_cast<int>(y) + static_cast<int>(x)] = pixel;
}
