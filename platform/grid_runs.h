#pragma once
#include <QRect>
#include <cstdint>
#include <vector>

// One-pixel solid lines on a pixel grid, as the screen pictures have always drawn them: a Bresenham
// walk from the first end to the second, cut to the w x h device, given back as runs of pixels (one
// row or one column high) for a painter to fill. Pixel (i, j) covers device positions [i, i + 1) x
// [j, j + 1); both ends are drawn. Qt's own aliased lines break half-pixel ties the same way whichever
// end a line starts from and so light other pixels.
void AppendGridLine(std::vector<QRect>& runs, double x0, double y0, double x1, double y1, int w, int h);

// The pixel under (x, y), when it lies on the device.
void AppendGridDot(std::vector<QRect>& runs, double x, double y, int w, int h);

// A 32-bit image's pixels, row after row; `stride` counts pixels.
struct PixelRows {
    uint32_t* bits = nullptr;
    ptrdiff_t stride = 0;
};

// The same walk and dot, lighting the pixels straight in the rows: a full road map is hundreds of
// thousands of tiny lines, and gathering them as runs first cost several times their drawing.
void PaintGridLine(const PixelRows& rows, uint32_t pixel, double x0, double y0, double x1, double y1, int w,
                   int h);
void PaintGridDot(const PixelRows& rows, uint32_t pixel, double x, double y, int w, int h);
