/*
 * Decodes SRTM .hgt tiles and answers elevations from them. Parse accepts only the byte counts of
 * the two tile sizes and keeps the raw bytes, which at decodes when a sample is read. Metres
 * interpolates over the four surrounding samples, drops voids and renormalises the rest, and falls
 * back to nearestSound when no sound sample carries weight. ElevationSource loads each tile once
 * by its south-west corner, trying a lower-case name when the file is missing, and Feet converts
 * metres, counting voids as zero.
 */
#include "osm/hgt_tile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/file_read.h"
#include "common/geo.h"

namespace {

// Samples per side; a file must hold exactly n * n two-byte samples.
constexpr int kSizes[] = {1201, 3601};
constexpr int kVoidSearch = 4;  // samples around a void corner looked at for a stand-in

// Each byte goes through unsigned char so a high bit cannot sign-extend before the two bytes are
// combined.
int16_t bigEndian(const char* p) {
    const auto hi = static_cast<uint16_t>(static_cast<unsigned char>(p[0]));
    const auto lo = static_cast<uint16_t>(static_cast<unsigned char>(p[1]));
    return static_cast<int16_t>(static_cast<uint16_t>(hi << 8 | lo));
}

}  // namespace

Result<HgtTile> HgtTile::Parse(std::string bytes, int south, int west) {
    HgtTile tile;
    // Any other size leaves size_ at 0 and the tile is refused.
    for (int n : kSizes)
        if (bytes.size() == static_cast<size_t>(n) * static_cast<size_t>(n) * 2) tile.size_ = n;
    if (tile.size_ == 0)
        return Problem{
            // The tile's centre is passed so flooring gives back its own corner, even for negative
            // degrees: south -34 gives -33.5, which floors to S34.
            HgtTileName(south + 0.5, west + 0.5), 0,
            "is not an SRTM elevation tile: " + std::to_string(bytes.size()) +
                " bytes, where a tile of 1201 x 1201 or 3601 x 3601 samples has 2884802 or 25934402"};
    tile.south_ = south;
    tile.west_ = west;
    tile.bytes_ = std::move(bytes);
    return tile;
}

int16_t HgtTile::at(int row, int col) const {
    // Row-major index with row 0 at the north edge; each sample takes two bytes.
    const size_t i = static_cast<size_t>(row) * static_cast<size_t>(size_) + static_cast<size_t>(col);
    return bigEndian(bytes_.data() + 2 * i);
}

std::optional<double> HgtTile::nearestSound(int row, int col) const {
    // Grows the square ring by ring. Everything inside ring r was void, so the first sound sample
    // found lies r samples away, with ties taken in row-major order.
    for (int r = 1; r <= kVoidSearch; ++r) {
        for (int dr = -r; dr <= r; ++dr) {
            for (int dc = -r; dc <= r; ++dc) {
                const int rr = row + dr;
                const int cc = col + dc;
                if (rr < 0 || cc < 0 || rr >= size_ || cc >= size_) continue;
                if (at(rr, cc) != kVoid) return at(rr, cc);
            }
        }
    }
    return std::nullopt;
}

std::optional<double> HgtTile::Metres(double lat, double lon) const {
    const double span = size_ - 1;
    // Rows run from the north edge. For example, in a 1201 tile with south 37, latitude 37.5 gives
    // y = 0.5 * 1200 = 600.
    const double y = std::fmin(std::fmax((south_ + 1 - lat) * span, 0.0), span);
    const double x = std::fmin(std::fmax((lon - west_) * span, 0.0), span);
    // Capped so r0 + 1 stays inside the tile. On the south edge y = 1200 gives r0 = 1199 and fy =
    // 1, so the last row gets all the weight.
    const int r0 = std::min(static_cast<int>(y), size_ - 2);
    const int c0 = std::min(static_cast<int>(x), size_ - 2);
    const double fy = y - r0;
    const double fx = x - c0;
    const double weights[4] = {(1 - fy) * (1 - fx), (1 - fy) * fx, fy * (1 - fx), fy * fx};
    const int16_t values[4] = {at(r0, c0), at(r0, c0 + 1), at(r0 + 1, c0), at(r0 + 1, c0 + 1)};
    double sum = 0;
    double weight = 0;
    double lo = 32767, hi = -32767;
    for (int i = 0; i < 4; ++i) {
        // Dropping a void also drops its weight, so dividing by the sum of the rest renormalises
        // them.
        if (values[i] == kVoid) continue;
        sum += weights[i] * values[i];
        weight += weights[i];
        lo = std::min(lo, double(values[i])), hi = std::max(hi, double(values[i]));
    }
    // Rounding may carry the weighted mean a hair past the samples it is made of.
    if (weight > 1e-9) return std::clamp(sum / weight, lo, hi);
    // Reached when every weighted sample is void, for example on an exact void sample with fx = fy
    // = 0. The search starts from the nearest grid point.
    return nearestSound(static_cast<int>(std::lround(y)), static_cast<int>(std::lround(x)));
}

std::string HgtTileName(double lat, double lon) {
    const int south = static_cast<int>(std::floor(lat));
    const int west = static_cast<int>(std::floor(lon));
    char name[40];
    std::snprintf(name, sizeof name, "%c%02d%c%03d.hgt", south < 0 ? 'S' : 'N', std::abs(south),
                  west < 0 ? 'W' : 'E', std::abs(west));
    return name;
}

Result<const HgtTile*> ElevationSource::tile(int south, int west) {
    // operator[] creates an empty slot on first use. It is erased on failure, so a later call
    // tries the file again.
    auto& slot = tiles_[{south, west}];
    if (slot) return slot.get();
    const std::string name = HgtTileName(south + 0.5, west + 0.5);
    std::string path = folder_ + "/" + name;
    ReadFailure why;
    auto bytes = ReadWholeFile(path, &why);
    // The lower-case name is tried only when the file is missing, not when it exists but cannot be
    // read.
    if (!bytes && why.missing) {
        // Tiles unpacked on another system may have lower-case names.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        path = folder_ + "/" + lower;
        bytes = ReadWholeFile(path, &why);
    }
    if (!bytes) {
        tiles_.erase({south, west});
        return Problem{path, 0,
                       why.missing ? "The elevation tile " + name + " is missing from " + folder_ + "."
                                   : "The elevation tile " + folder_ + "/" + name + " " + why.what + "."};
    }
    auto parsed = HgtTile::Parse(std::move(*bytes), south, west);
    if (!parsed.ok()) {
        tiles_.erase({south, west});
        return Problem{path, 0, "The elevation tile " + path + " " + parsed.problem().text + "."};
    }
    slot = std::make_unique<HgtTile>(std::move(parsed.value()));
    return static_cast<const HgtTile*>(slot.get());
}

Result<double> ElevationSource::Feet(double lat, double lon) {
    // Without a folder no tile is read and every position is 0.
    if (!HasTiles()) return 0.0;
    const auto t = tile(static_cast<int>(std::floor(lat)), static_cast<int>(std::floor(lon)));
    if (!t.ok()) return t.problem();
    const auto metres = t.value()->Metres(lat, lon);
    // A position with no sound sample nearby is counted and taken as 0 feet.
    if (!metres) {
        ++voids_;
        return 0.0;
    }
    return *metres * kFeetPerMetre;
}
