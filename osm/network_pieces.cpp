/*
 * Groups roads into connected pieces with a union-find over shared nodes, then sums each piece's
 * miles and bounding box. Every piece's box gap to the largest piece, by length, decides whether a
 * warning is built. The gap is a flat box-to-box distance, so a piece counts as far only when its
 * whole box clears the largest one's by more than kFarApartMiles.
 */
#include "osm/network_pieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "common/numtext.h"

namespace {

// Miles in one degree of latitude; a longitude difference is first shrunk by the cosine of the
// mid-latitude.
constexpr double kMilesPerDegree = 69.09;

struct Piece {
    double miles = 0;
    // Starts inverted so the first point sets every side.
    double west = 1e9, south = 1e9, east = -1e9, north = -1e9;
};

// The miles between two pieces' boxes; 0 when they overlap.
double gapMiles(const Piece& a, const Piece& b) {
    const double dx = std::max({0.0, a.west - b.east, b.west - a.east});
    const double dy = std::max({0.0, a.south - b.north, b.south - a.north});
    // Example: boxes 0.1 degree apart east to west at a mid-latitude of 60 give 0.1 × 0.5 × 69.09,
    // about 3.5 miles.
    return std::hypot(dx * std::cos(Radians((a.south + a.north) / 2)), dy) * kMilesPerDegree;
}

std::vector<Piece> pieces(const std::vector<NetRoad>& roads) {
    std::vector<size_t> up(roads.size());
    std::iota(up.begin(), up.end(), size_t{0});
    const auto root = [&](size_t i) {
        while (up[i] != i) i = up[i] = up[up[i]];
        return i;
    };
    for (const auto& [node, list] : SharedNodes(roads))
        for (size_t k = 1; k < list.size(); ++k)
            up[root(static_cast<size_t>(list[k]))] = root(static_cast<size_t>(list[0]));
    std::map<size_t, Piece> byRoot;
    for (size_t i = 0; i < roads.size(); ++i) {
        Piece& p = byRoot[root(i)];
        p.miles += roads[i].Miles();
        for (const GeoPoint& g : roads[i].at) {
            p.west = std::min(p.west, g.lon), p.east = std::max(p.east, g.lon);
            p.south = std::min(p.south, g.lat), p.north = std::max(p.north, g.lat);
        }
    }
    std::vector<Piece> out;
    for (const auto& entry : byRoot) out.push_back(entry.second);
    return out;
}

}  // namespace

std::string FarApartWarning(const std::vector<NetRoad>& roads) {
    const std::vector<Piece> all = pieces(roads);
    // Fewer than two pieces leaves nothing to be far from.
    if (all.size() < 2) return {};
    const Piece& largest = *std::max_element(
        all.begin(), all.end(), [](const Piece& a, const Piece& b) { return a.miles < b.miles; });
    long far = 0;
    double farthest = 0;
    for (const Piece& p : all) {
        const double gap = gapMiles(largest, p);
        // The largest piece gives a gap of 0 to itself, so it is never counted.
        if (gap <= kFarApartMiles) continue;
        ++far;
        farthest = std::max(farthest, gap);
    }
    if (far == 0) return {};
    return "The extract holds " + Digits(far) + " piece" + (far > 1 ? "s" : "") + " of road more than " +
           Digits(static_cast<long>(kFarApartMiles)) + " miles from the main one (the farthest " +
           Digits(static_cast<long>(std::lround(farthest))) +
           " miles away): the areas and the plan span the land between. Choose one riding area with --bbox.";
}
