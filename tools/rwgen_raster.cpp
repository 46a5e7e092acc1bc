/*
 * Encodes small pictures into byte strings in memory and then writes them to disk. WriteGif lets
 * giflib stream its output into a std::string through a callback, while WriteIco builds the ICO
 * directory, bitmap header, pixels and mask by hand with little-endian helpers. Both finish in
 * writeBytes, which writes a ".tmp" sibling and renames it over the target. Glyph5x7 looks up rows
 * of a small bitmap font.
 */
#include "tools/rwgen_raster.h"

#include <gif_lib.h>

#include <cstdio>
#include <fstream>

#include "common/file_write.h"

namespace {

// giflib output callback: UserData is the string passed to EGifOpen, and returning len tells
// giflib every byte was taken.
int appendBytes(GifFileType* gif, const GifByteType* data, int len) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), len);
    return len;
}

// Little-endian, as the ICO and bitmap headers store their numbers.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, unsigned v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// Generated pictures are many and rebuilt at will: a rename keeps readers from half files, without the
// disk sync that the program's own data files get.
bool writeBytes(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return error = "cannot write " + tmp, false;
    }
    // The target is replaced only after the whole temporary file was written without a stream
    // error.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return error = "cannot rename " + tmp, false;
    return true;
}

}  // namespace

bool WriteGif(const std::string& path, const IndexedImage& image, const std::array<Rgb8, 256>& palette,
              std::string& error) {
    std::string bytes;
    int status = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &status);
    if (gif == nullptr) return error = "giflib: " + std::string(GifErrorString(status)), false;
    GifColorType colors[256];
    for (int i = 0; i < 256; ++i) colors[i] = {palette[i].r, palette[i].g, palette[i].b};
    ColorMapObject* map = GifMakeMapObject(256, colors);
    // Global palette with 8 bits of colour resolution and background index 0, then one full-frame,
    // non-interlaced image with no local palette, so the global palette applies.
    bool ok = map != nullptr && EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height; ++y) {
        // EGifPutLine takes a non-const pointer; rows go top to bottom, matching IndexedImage's
        // row order.
        auto* row = const_cast<GifPixelType*>(&image.px[static_cast<size_t>(y) * image.width]);
        ok = EGifPutLine(gif, row, image.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    // Closing flushes the last encoded bytes through appendBytes, so the string is complete only
    // after this call.
    if (EGifCloseFile(gif, &status) != GIF_OK) ok = false;
    if (!ok) return error = "giflib could not encode " + path, false;
    return writeBytes(path, bytes, error);
}

bool WriteIco(const std::string& path, const CursorImage& image, std::string& error) {
    constexpr int n = CursorImage::kSize;
    // For n = 32: 32 bits make 4 bytes a row, times 32 rows gives 128 bytes.
    const unsigned maskBytes = n * 4;  // one bit a pixel, rows padded to 32 bits
    // 40-byte bitmap header + 32 * 32 * 4 = 4096 pixel bytes + 128 mask bytes = 4264.
    const unsigned dataBytes = 40 + n * n * 4 + maskBytes;
    std::string s;
    put16(s, 0), put16(s, 1), put16(s, 1);  // icon directory: one image
    s += static_cast<char>(n), s += static_cast<char>(n), s += '\0', s += '\0';
    // Offset 22 is the 6-byte directory header plus one 16-byte entry.
    put16(s, 1), put16(s, 32), put32(s, dataBytes), put32(s, 22);
    // An icon bitmap's height counts the colour rows and the mask rows together, hence 2 * n.
    put32(s, 40), put32(s, n), put32(s, 2 * n), put16(s, 1), put16(s, 32);  // height covers the mask
    put32(s, 0), put32(s, n * n * 4), put32(s, 0), put32(s, 0), put32(s, 0), put32(s, 0);
    // Bitmap rows are stored bottom-up, while CursorImage keeps row 0 at the top.
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const uint32_t v = image.argb[y * n + x];
            // ARGB is written as B, G, R, A bytes.
            s += static_cast<char>(v & 0xff), s += static_cast<char>((v >> 8) & 0xff);
            s += static_cast<char>((v >> 16) & 0xff), s += static_cast<char>((v >> 24) & 0xff);
        }
    }
    s.append(maskBytes, '\0');  // the alpha channel decides what shows
    return writeBytes(path, s, error);
}

const uint8_t* Glyph5x7(char c) {
    static const uint8_t kLetters[26][7] = {
        {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
        {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},
        {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
        {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
        {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
        {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
        {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
        {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
        {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
    };
    static const uint8_t kSpace[7] = {};
    // A space gets an empty glyph rather than nullptr, so text can contain gaps.
    if (c == ' ') return kSpace;
    // Lower case folds to the capital letters, which kLetters holds in alphabetical order.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? kLetters[c - 'A'] : nullptr;
}
