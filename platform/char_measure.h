#pragma once
#include <QFont>
#include <string>

#include "common/char_size.h"

class QPaintDevice;

// Twips (1/1440 inch) per pixel of a screen device: 1440 / logical DPI.
double TwipsPerPixelX(const QPaintDevice& device);
double TwipsPerPixelY(const QPaintDevice& device);

// A font by family and point size as the settings name it.
QFont FontOf(const std::string& family, double pointSize);

// The width and height of "X" in that font on `device`, in twips.
CharCell MeasureCharCell(const std::string& family, double pointSize, const QPaintDevice& device);
