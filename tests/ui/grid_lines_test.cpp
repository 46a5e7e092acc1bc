// One-pixel lines lit straight in an image's rows light exactly the pixels their gathered runs fill:
// the road map takes the direct path, every other device the runs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

#include "platform/grid_runs.h"

namespace {

constexpr int kW = 40, kH = 30;

struct Line {
    double x0, y0, x1, y1;
};

QImage Blank() {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage ByRuns(const std::vector<Line>& lines) {
    QImage image = Blank();
    std::vector<QRect> runs;
    for (const Line& l : lines) AppendGridLine(runs, l.x0, l.y0, l.x1, l.y1, kW, kH);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRects(runs.data(), static_cast<int>(runs.size()));
    return image;
}

QImage Direct(const std::vector<Line>& lines) {
    QImage image = Blank();
    const PixelRows rows{reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4};
    for (const Line& l : lines) PaintGridLine(rows, qRgb(0, 0, 0), l.x0, l.y0, l.x1, l.y1, kW, kH);
    return image;
}

// Ends a hair either side of pixel lines, on the far edges, outside the device, and chains of tiny
// steps as a densified road makes them.
std::vector<Line> Awkward() {
    std::vector<Line> lines = {{3.9995, 4.0005, 20.0004, 9.9996},
                               {0, 0, kW, kH},
                               {kW - 1.0005, 2, 5, kH},
                               {-10, 5, 50, 12},
                               {5, -3, 12, 40},
                               {kW - 0.5, 0, kW - 0.5, kH},
                               {38.9999, 28.9999, 39.0001, 29.0001},
                               {-5, -5, -1, -1},
                               {7.5, 7.5, 7.5, 7.5}};
    for (int k = 0; k < 60; ++k)
        lines.push_back({10 + k * 0.21, 15 + k * 0.07, 10 + (k + 1) * 0.21, 15 + (k + 1) * 0.07});
    uint32_t seed = 12345;
    auto next = [&seed](double span) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24) * span - span / 8;
    };
    for (int k = 0; k < 300; ++k)
        lines.push_back({next(kW * 1.25), next(kH * 1.25), next(kW * 1.25), next(kH * 1.25)});
    return lines;
}

TEST(GridLines, DirectPixelsMatchTheGatheredRuns) {
    const std::vector<Line> lines = Awkward();
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::vector<Line> one{lines[k]};
        ASSERT_EQ(ByRuns(one), Direct(one)) << "line " << k << ": " << lines[k].x0 << "," << lines[k].y0
                                            << " to " << lines[k].x1 << "," << lines[k].y1;
    }
    EXPECT_EQ(ByRuns(lines), Direct(lines));
}

// A point a hair (under a thousandth of a pixel) below a pixel line is put on it, so a frame along an
// edge or a grid line computed with float rounding lands on one pixel whichever side it fell.
TEST(GridLines, EndsAHairOffAPixelLineAreSnappedOntoIt) {
    struct Case {
        double x, y;
        int px, py;
    };
    const Case cases[] = {{3.9995, 4.0005, 4, 4},      {4.0005, 3.5, 4, 3},
                          {3.998, 2.5, 3, 2},          {kW - 1.0005, 1, kW - 1, 1},
                          {kW - 0.0005, 1, kW - 1, 1}, {0.0002, kH - 0.9999, 0, kH - 1}};
    for (const Case& c : cases) {
        const QImage image = Direct({{c.x, c.y, c.x, c.y}});
        ASSERT_EQ(image.pixel(c.px, c.py), qRgb(0, 0, 0)) << c.x << "," << c.y;
        EXPECT_EQ(ByRuns({{c.x, c.y, c.x, c.y}}), image) << c.x << "," << c.y;
    }
}

}  // namespace
