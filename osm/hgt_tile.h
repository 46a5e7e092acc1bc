#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/problem.h"

// One SRTM elevation tile (".hgt"): a square of 1201 x 1201 (3 arc-seconds) or 3601 x 3601 (1
// arc-second) big-endian 16-bit samples in metres, rows from north to south, covering one degree
// whose south-west corner names the file (N37W122.hgt). -32768 marks a void.
class HgtTile {
  public:
    static constexpr int16_t kVoid = -32768;

    // The tile from the file's bytes (taken over, not copied: a tile is up to 26 MB); the problem (its
    // text the reason) when the size is no tile's size.
    static Result<HgtTile> Parse(std::string bytes, int south, int west);

    // Metres at a position inside the tile, interpolated bilinearly over the four samples around it.
    // Voids are left out of the interpolation; with all four void the nearest sound sample within a
    // few samples stands in. Nothing when the neighbourhood is all void.
    std::optional<double> Metres(double lat, double lon) const;

    int Size() const { return size_; }

  private:
    int16_t at(int row, int col) const;
    std::optional<double> nearestSound(int row, int col) const;

    int size_ = 0;
    int south_ = 0;
    int west_ = 0;
    std::string bytes_;  // as in the file: samples are decoded where they are read
};

// "N37W122.hgt" for the tile holding a position.
std::string HgtTileName(double lat, double lon);

// Elevations from a folder of .hgt tiles, read when first needed and kept. Without a folder every
// elevation is 0.
class ElevationSource {
  public:
    explicit ElevationSource(std::string folder = {}) : folder_(std::move(folder)) {}

    bool HasTiles() const { return !folder_.empty(); }
    // Feet at a position; the problem when its tile is missing or not a tile.
    Result<double> Feet(double lat, double lon);
    // Positions that fell on voids with no sound sample near (taken as 0).
    long VoidCount() const { return voids_; }

  private:
    Result<const HgtTile*> tile(int south, int west);

    std::string folder_;
    std::map<std::pair<int, int>, std::unique_ptr<HgtTile>> tiles_;
    long voids_ = 0;
};
