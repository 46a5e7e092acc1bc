#pragma once
// Small raster pictures for the map generator: 8-bit palette images written as GIF (giflib), and
// 32-bit cursor pictures written as ICO.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};

// A picture of palette indices, row 0 at the top.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> px;
    IndexedImage(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h, 0) {}
    void Set(int x, int y, uint8_t v) {
        if (x >= 0 && y >= 0 && x < width && y < height) px[static_cast<size_t>(y) * width + x] = v;
    }
    uint8_t At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// Writes the picture as a GIF with a 256-entry palette through a temporary file and a rename.
bool WriteGif(const std::string& path, const IndexedImage& image, const std::array<Rgb8, 256>& palette,
              std::string& error);

// A 32 x 32 cursor picture, ARGB, row 0 at the top; written as a single-image ICO file.
struct CursorImage {
    static constexpr int kSize = 32;
    std::array<uint32_t, kSize * kSize> argb{};
    void Set(int x, int y, uint32_t v) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) argb[y * kSize + x] = v;
    }
};
bool WriteIco(const std::string& path, const CursorImage& image, std::string& error);

// Capital letters and a space in a 5 x 7 pixel font: row bits of the glyph (bit 4 the left column), or
// nullptr for a character the font lacks.
const uint8_t* Glyph5x7(char c);
