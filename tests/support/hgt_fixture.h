#pragma once
// Elevation tiles made on the spot for the import tests: a 3 arc-second tile whose samples follow a
// plane, so that interpolation between samples is exact and climbing can be worked out by hand.
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace hgt_fixture {

constexpr int kSize = 1201;

// Bytes of a tile whose sample at (row from the north, column from the west) is height(row, col).
inline std::string TileBytes(const std::function<int(int row, int col)>& height, int size = kSize) {
    std::string bytes(static_cast<size_t>(size) * static_cast<size_t>(size) * 2, '\0');
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const auto v = static_cast<uint16_t>(static_cast<int16_t>(height(r, c)));
            const size_t at =
                (static_cast<size_t>(r) * static_cast<size_t>(size) + static_cast<size_t>(c)) * 2;
            bytes[at] = static_cast<char>(v >> 8);
            bytes[at + 1] = static_cast<char>(v & 0xff);
        }
    }
    return bytes;
}

// The plane of the hand-made region's tile N37W122: 1300 m at its north-west corner, falling one metre
// a sample southward and rising two a sample eastward.
inline int RegionPlane(int row, int col) {
    return 1300 - row + 2 * col;
}

// The same plane in metres at a position inside N37W122.
inline double RegionMetres(double lat, double lon) {
    return 1300 - (38 - lat) * 1200 + 2 * (lon + 122) * 1200;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace hgt_fixture
