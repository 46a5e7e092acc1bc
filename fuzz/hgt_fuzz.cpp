// SRTM .hgt tiles: the bytes are laid over a whole 3 arc-second tile (repeated to fill it), then
// elevations are read at positions the first bytes choose, edges and corners included. Only crashes,
// hangs, undefined behaviour and answers outside the samples' range count. The raw bytes are also
// offered as a tile, which must be refused unless they have a tile's size.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "osm/hgt_tile.h"

namespace {

constexpr int kSize = 1201;

double unit(const uint8_t* data, size_t size, size_t at) {
    if (size == 0) return 0.5;
    return static_cast<double>(data[at % size]) / 255.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto raw = HgtTile::Parse(fuzz::Text(data, size), 37, -122, error);
    if (raw) fuzz::Fail("hgt", "a tile of " + std::to_string(size) + " bytes was taken");
    if (size < 2) return 0;
    std::string bytes(static_cast<size_t>(kSize) * kSize * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(data[i % size]);
    const auto tile = HgtTile::Parse(bytes, 37, -122, error);
    if (!tile) fuzz::Fail("hgt", "a whole tile was refused: " + error);
    for (size_t k = 0; k < 8; ++k) {
        const double lat = 37 + unit(data, size, 2 * k) * 1.2 - 0.1;
        const double lon = -122 + unit(data, size, 2 * k + 1) * 1.2 - 0.1;
        const auto m = tile->Metres(lat, lon);
        if (m && (std::isnan(*m) || *m < -32767 || *m > 32767))
            fuzz::Fail("hgt", "elevation " + std::to_string(*m) + " outside the samples");
    }
    return 0;
}
