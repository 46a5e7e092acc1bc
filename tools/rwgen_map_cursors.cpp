#include <cmath>

#include "tools/rwgen_map_render.h"

namespace {

constexpr uint32_t kBlack = 0xff000000u, kWhite = 0xffffffffu;

// A disc of radius r at (cx, cy), for thick outlined strokes.
void disc(CursorImage& img, double cx, double cy, double r, uint32_t v) {
    for (int y = 0; y < CursorImage::kSize; ++y)
        for (int x = 0; x < CursorImage::kSize; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) img.Set(x, y, v);
}

void stroke(CursorImage& img, double x0, double y0, double x1, double y1, double r, uint32_t v) {
    const int steps = 64;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        disc(img, x0 + t * (x1 - x0), y0 + t * (y1 - y0), r, v);
    }
}

// Draws twice: a white outline, then the black shape, so the cursor shows on any map colour.
template <typename Shape>
CursorImage outlined(Shape shape) {
    CursorImage img;
    shape(img, 2.2, kWhite);
    shape(img, 1.0, kBlack);
    return img;
}

// An arrow from the centre towards (dx, dy); (0, 0) gives arrows to all four sides.
CursorImage arrow(int dx, int dy) {
    return outlined([&](CursorImage& img, double r, uint32_t v) {
        const double c = 16;
        auto one = [&](double ux, double uy) {
            const double len = std::hypot(ux, uy);
            ux /= len, uy /= len;
            const double tipX = c + ux * 12, tipY = c + uy * 12;
            stroke(img, c, c, tipX, tipY, r, v);
            // the head: two strokes back from the tip at 40 degrees either side
            for (double side : {-1.0, 1.0}) {
                const double a = std::atan2(uy, ux) + 3.14159265 + side * 0.7;
                stroke(img, tipX, tipY, tipX + 6 * std::cos(a), tipY + 6 * std::sin(a), r, v);
            }
        };
        if (dx == 0 && dy == 0) {
            one(1, 0), one(-1, 0), one(0, 1), one(0, -1);
        } else {
            one(dx, dy);
        }
    });
}

CursorImage hand(bool grab) {
    return outlined([&](CursorImage& img, double r, uint32_t v) {
        disc(img, 16, 19, 6 + r - 1, v);  // the palm
        if (grab) return;
        for (int f = 0; f < 4; ++f) stroke(img, 10.5 + f * 3.7, 15, 10.5 + f * 3.7, 5, r, v);
        stroke(img, 10, 20, 5, 14, r, v);  // the thumb
    });
}

CursorImage zoom() {
    return outlined([](CursorImage& img, double r, uint32_t v) {
        for (int k = 0; k < 48; ++k) {
            const double a = k * 2 * 3.14159265 / 48;
            disc(img, 13 + 8 * std::cos(a), 13 + 8 * std::sin(a), r, v);
        }
        stroke(img, 19, 19, 28, 28, r + 0.8, v);
    });
}

CursorImage center() {
    return outlined([](CursorImage& img, double r, uint32_t v) {
        stroke(img, 16, 3, 16, 29, r, v);
        stroke(img, 3, 16, 29, 16, r, v);
    });
}

}  // namespace

bool WriteMapCursors(const std::string& outDir, std::string& error) {
    // The travel arrows laid out like a keypad: 1 top left .. 9 bottom right, 5 the centre.
    const char* const kArrows[9] = {"arw21nw", "arw21up", "arw21ne", "arw21lt", "arw21",
                                    "arw21rt", "arw21sw", "arw21dn", "arw21se"};
    for (int k = 0; k < 9; ++k)
        if (!WriteIco(outDir + kArrows[k] + ".ico", arrow(k % 3 - 1, k / 3 - 1), error)) return false;
    return WriteIco(outDir + "moveopen.ico", hand(false), error) &&
           WriteIco(outDir + "movegrab.ico", hand(true), error) &&
           WriteIco(outDir + "zoom.ico", zoom(), error) && WriteIco(outDir + "center.ico", center(), error);
}
