/*
 * Fills the region around a seed pixel row by row. A stack holds seed pixels: each popped seed is
 * widened left and right into a run, painted, marked done, reported to onRun, and the open
 * stretches in the rows above and below are pushed as new seeds.
 */
#include "platform/flood_fill.h"

#include <utility>
#include <vector>

// A mark per pixel keeps runs from being filled twice, so any fill colour works, even the boundary's.
void FloodFillImage(QImage& image, int px, int py, QRgb boundary, QRgb paint,
                    const std::function<void(int y, int left, int right)>& onRun) {
    const int w = image.width(), h = image.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    // Comparisons ignore the top byte (alpha), so only the colour decides what counts as boundary.
    const QRgb stop = boundary & 0xFFFFFF;
    auto row = [&image](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    if ((row(py)[px] & 0xFFFFFF) == stop) return;

    // One byte per pixel: marked pixels are never filled again.
    std::vector<unsigned char> done(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto at = [w](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    };
    auto open = [&](int x, int y) { return !done[at(x, y)] && (row(y)[x] & 0xFFFFFF) != stop; };
    std::vector<std::pair<int, int>> stack{{px, py}};
    while (!stack.empty()) {
        const auto [x0, y] = stack.back();
        stack.pop_back();
        // A seed may already have been filled through another run since it was pushed.
        if (!open(x0, y)) continue;
        int left = x0, right = x0;
        while (left > 0 && open(left - 1, y)) --left;
        while (right < w - 1 && open(right + 1, y)) ++right;
        QRgb* line = row(y);
        for (int x = left; x <= right; ++x) {
            line[x] = paint;
            done[at(x, y)] = 1;
        }
        if (onRun) onRun(y, left, right);
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool o = open(x, ny);
                // Only the leftmost pixel of each open stretch is pushed; widening the run covers
                // the rest.
                if (o && !inRun) stack.emplace_back(x, ny);
                inRun = o;
            }
        }
    }
}
