#pragma once
// The real sample region (an OpenStreetMap extract of Monaco and its SRTM tile, tests/data/osm/monaco)
// imported as rwtool import-osm does, and the measures of its road network the import is judged by.
#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "osm/carriageways.h"
#include "osm/extract_reader.h"
#include "osm/hgt_tile.h"
#include "osm/region_builder.h"
#include "osm/road_network.h"

namespace real_sample {

inline std::string Folder() {
    return std::string(RW_TEST_DATA) + "/osm/monaco";
}

inline ImportInput Extract() {
    auto input = ReadExtract(Folder() + "/monaco.osm.gz");
    return input.ok() ? std::move(input.value()) : ImportInput{};
}

inline RegionImport Import(ImportInput input) {
    ElevationSource tiles(Folder());
    return BuildRegion(std::move(input), std::nullopt, tiles);
}

// Parts joined by shared members: the sizes of the largest part, by the weight of its members.
class Pieces {
  public:
    explicit Pieces(size_t n) : up_(n) { std::iota(up_.begin(), up_.end(), size_t{0}); }
    size_t Root(size_t i) {
        while (up_[i] != i) i = up_[i] = up_[up_[i]];
        return i;
    }
    void Join(size_t a, size_t b) { up_[Root(a)] = Root(b); }
    double Largest(const std::vector<double>& weight) {
        std::map<size_t, double> sum;
        for (size_t i = 0; i < up_.size(); ++i) sum[Root(i)] += weight[i];
        double best = 0;
        for (const auto& part : sum) best = std::max(best, part.second);
        return best;
    }

  private:
    std::vector<size_t> up_;
};

// Miles of the largest connected piece of the extract's rideable ways (joined at shared nodes), with a
// road's two carriageways counted once where they run side by side, as the road files hold them.
inline double LargestWayPieceMiles(ImportInput in) {
    int64_t madeNode = kFirstMadeNode;
    JoinCarriageways(in.ways, madeNode);
    std::map<int64_t, size_t> first;
    Pieces pieces(in.ways.size());
    std::vector<double> miles(in.ways.size());
    for (size_t i = 0; i < in.ways.size(); ++i) {
        const WayInput& w = in.ways[i];
        for (size_t k = 0; k < w.nodes.size(); ++k) {
            if (k > 0) miles[i] += GreatCircleMiles(w.at[k - 1], w.at[k]);
            const auto [it, fresh] = first.emplace(w.nodes[k], i);
            if (!fresh) pieces.Join(i, it->second);
        }
    }
    return pieces.Largest(miles);
}

// Miles of the largest piece of the road files' roads, joined where a crossroad names another road.
inline double LargestRoadPieceMiles(const RoadDatabase& db) {
    Pieces pieces(kMaxEntry + 1);
    std::vector<double> miles(kMaxEntry + 1);
    for (int n : db.Road_List) {
        const RoadEntry& r = db.Road[static_cast<size_t>(n)];
        if (r.Npts() == 0) continue;
        miles[static_cast<size_t>(n)] = r.Pts.back().Dist;
        for (const Road_Point& p : r.Pts)
            if (p.Id >= kFirstRoad && p.Id <= kLastRoad && db.HasPoints(p.Id))
                pieces.Join(static_cast<size_t>(n), static_cast<size_t>(p.Id));
    }
    return pieces.Largest(miles);
}

}  // namespace real_sample
