#pragma once
#include <QRect>
#include <vector>

// One-pixel solid lines on a pixel grid, as the screen pictures have always drawn them: a Bresenham
// walk from the first end to the second, cut to the w x h device, given back as runs of pixels (one
// row or one column high) for a painter to fill. Pixel (i, j) covers device positions [i, i + 1) x
// [j, j + 1); both ends are drawn. Qt's own aliased lines break half-pixel ties the same way whichever
// end a line starts from and so light other pixels.
void AppendGridLine(std::vector<QRect>& runs, double x0, double y0, double x1, double y1, int w, int h);

// The pixel under (x, y), when it lies on the device.
void AppendGridDot(std::vector<QRect>& runs, double x, double y, int w, int h);
