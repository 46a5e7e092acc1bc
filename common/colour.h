#pragma once

// A colour by its red, green and blue parts, 0..255 each.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The 16-colour palette by number; black outside 0..15.
Rgb Palette(int n);
