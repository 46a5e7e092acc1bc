#pragma once

// A colour by its red, green and blue parts, 0..255 each.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The 16-colour palette by number; black outside 0..15.
Rgb Palette(int n);

// The palette's entries by name, so that a drawing says which colour it means.
namespace palette {
enum : int {
    Black = 0,
    Navy = 1,
    Green = 2,
    Teal = 3,
    Maroon = 4,
    Purple = 5,
    Olive = 6,
    LightGrey = 7,
    Grey = 8,
    Blue = 9,
    LightGreen = 10,
    Cyan = 11,
    LightRed = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15,
};
}  // namespace palette
