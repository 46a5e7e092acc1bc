#pragma once
#include <QImage>
#include <functional>

// Scanline fill of a 32-bit image over the pixels that are not `boundary`, from the seed, in `paint`.
// Each filled run (row y, columns left..right) is also handed to `onRun` when given. A seed outside
// the image or on the boundary colour fills nothing.
void FloodFillImage(QImage& image, int px, int py, QRgb boundary, QRgb paint,
                    const std::function<void(int y, int left, int right)>& onRun = {});
