// SRTM .hgt tiles: the bytes are laid over a square of samples of a 3 arc-second tile, at a place the
// first bytes choose, then elevations are read inside that square and beyond the tile's edges. Only crashes,
// hangs, undefined behaviour and answers outside the samples' range count. The raw bytes are also
// offered as a tile, which must be refused unless they have a tile's size.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "osm/hgt_tile.h"

namespace {

constexpr int kSize = 1201;
constexpr int kWindow = 16;  // samples a side the input covers

double unit(const uint8_t* data, size_t size, size_t at) {
    if (size == 0) return 0.5;
    return static_cast<double>(data[at % size]) / 255.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto raw = HgtTile::Parse(fuzz::Text(data, size), 37, -122);
    if (raw.ok()) fuzz::Fail("hgt", "a tile of " + std::to_string(size) + " bytes was taken");
    if (size < 2) return 0;
    // A plain tile with the input laid over a square of samples around a position the input chooses.
    static const std::string plain(static_cast<size_t>(kSize) * kSize * 2, '\x01');
    std::string bytes = plain;
    const int row0 = static_cast<int>(unit(data, size, 0) * (kSize - kWindow));
    const int col0 = static_cast<int>(unit(data, size, 1) * (kSize - kWindow));
    for (size_t i = 0; i < static_cast<size_t>(kWindow) * kWindow * 2; ++i) {
        const size_t r = static_cast<size_t>(row0) + i / (2 * kWindow),
                     c = static_cast<size_t>(col0) + (i / 2) % kWindow;
        bytes[(r * kSize + c) * 2 + i % 2] = static_cast<char>(data[i % size]);
    }
    const auto tile = HgtTile::Parse(bytes, 37, -122);
    if (!tile.ok()) fuzz::Fail("hgt", "a whole tile was refused: " + tile.problem().text);
    const double step = 1.0 / (kSize - 1);
    for (size_t k = 0; k < 8; ++k) {
        // Inside the window, and now and then just outside the tile.
        const double lat = 38 - (row0 + unit(data, size, 2 * k + 2) * kWindow) * step + (k == 7 ? 1.1 : 0);
        const double lon = -122 + (col0 + unit(data, size, 2 * k + 3) * kWindow) * step - (k == 6 ? 1.1 : 0);
        const auto m = tile.value().Metres(lat, lon);
        if (m && (std::isnan(*m) || *m < -32767 || *m > 32767))
            fuzz::Fail("hgt", "elevation " + std::to_string(*m) + " outside the samples");
    }
    return 0;
}
