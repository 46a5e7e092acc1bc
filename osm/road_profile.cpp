#include "osm/road_profile.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "common/elevation_smoothing.h"
#include "osm/road_points.h"

namespace {

constexpr double kMetresPerMile = 1609.344;
constexpr double kSampleMiles = kSampleMetres / kMetresPerMile;
constexpr double kSmoothMiles = kSmoothMetres / kMetresPerMile;

// Each segment's structure, in the road's order.
std::vector<Structure> segmentStructures(const NetRoad& r, const StructureSegments& structures) {
    std::vector<Structure> segs(r.nodes.size() - 1);
    for (size_t i = 0; i + 1 < r.nodes.size(); ++i) segs[i] = structures.Between(r.nodes[i], r.nodes[i + 1]);
    return segs;
}

// Makes nodes along every segment longer than the sample spacing, evenly spaced.
void sampleEvenly(NetRoad& r, std::vector<Structure>& segs, std::vector<bool>& original, int64_t& madeNode) {
    NetRoad out = r;
    out.nodes.assign(1, r.nodes[0]);
    out.at.assign(1, r.at[0]);
    original.assign(1, true);
    std::vector<Structure> outSegs;
    for (size_t i = 0; i + 1 < r.nodes.size(); ++i) {
        const GeoPoint a = r.at[i], b = r.at[i + 1];
        const int pieces = std::max(1, static_cast<int>(std::ceil(GreatCircleMiles(a, b) / kSampleMiles)));
        for (int k = 1; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            out.nodes.push_back(madeNode--);
            out.at.push_back({a.lon + t * (b.lon - a.lon), a.lat + t * (b.lat - a.lat)});
            original.push_back(false);
        }
        outSegs.insert(outSegs.end(), static_cast<size_t>(pieces), segs[i]);
        out.nodes.push_back(r.nodes[i + 1]);
        out.at.push_back(b);
        original.push_back(true);
    }
    r = std::move(out);
    segs = std::move(outSegs);
}

// The nodes on the ground: those with a segment of any road off bridges and out of tunnels. A road
// that joins a tunnel there meets it at the ground's height, so the tunnel's straight line ends there.
using NodeSet = std::unordered_set<int64_t>;
NodeSet groundNodes(const std::vector<NetRoad>& roads, const std::vector<std::vector<Structure>>& segs) {
    NodeSet ground;
    for (size_t r = 0; r < roads.size(); ++r)
        for (size_t i = 0; i < segs[r].size(); ++i)
            if (segs[r][i] == Structure::None)
                ground.insert(roads[r].nodes[i]), ground.insert(roads[r].nodes[i + 1]);
    return ground;
}

std::vector<bool> onGround(const NetRoad& r, const NodeSet& ground) {
    std::vector<bool> out(r.nodes.size());
    for (size_t k = 0; k < out.size(); ++k) out[k] = ground.count(r.nodes[k]) > 0;
    return out;
}

// Inside each run of bridge or tunnel segments the heights go straight between the pinned nodes: the
// run's ends and any node in it marked in `pinned` (on the ground, or already fixed by another road).
void straightenStructures(const std::vector<Structure>& segs, const std::vector<double>& miles,
                          const std::vector<bool>& pinned, std::vector<double>& feet) {
    size_t from = 0;
    for (size_t i = 1; i < feet.size(); ++i) {
        const bool inside = segs[i - 1] != Structure::None && i < segs.size() && segs[i] != Structure::None;
        if (inside && !pinned[i]) continue;
        const double span = miles[i] - miles[from];
        for (size_t k = from + 1; k < i; ++k) {
            const double t = span > 0 ? (miles[k] - miles[from]) / span : 0.0;
            feet[k] = feet[from] + t * (feet[i] - feet[from]);
        }
        from = i;
    }
}

// Keeps the extract's own nodes and the made ones the profile needs (where leaving one out would change
// the profile by more than the simplification's height tolerance).
void keepNeeded(NetRoad& r, std::vector<Structure>& segs, std::vector<bool> keep,
                const std::vector<double>& miles) {
    SimplifyBetweenKept(keep, [&](size_t a, size_t b, size_t i) {
        const double share = miles[b] > miles[a] ? (miles[i] - miles[a]) / (miles[b] - miles[a]) : 0.0;
        return std::fabs(r.feet[i] - (r.feet[a] + share * (r.feet[b] - r.feet[a]))) / kHeightToleranceFeet;
    });
    size_t k = 0;
    for (size_t i = 0; i < keep.size(); ++i) {
        if (!keep[i]) continue;
        if (k > 0) segs[k - 1] = segs[i - 1];
        r.nodes[k] = r.nodes[i], r.at[k] = r.at[i], r.feet[k] = r.feet[i];
        ++k;
    }
    r.nodes.resize(k), r.at.resize(k), r.feet.resize(k), segs.resize(k - 1);
}

// The road's own profile: tile heights at samples along it, bridged over structures, smoothed, then
// straight again over the structures (the smoothing reaches a little way into them).
Outcome ownProfile(NetRoad& r, std::vector<Structure>& segs, const NodeSet& ground, ElevationSource& dem,
                   int64_t& madeNode) {
    std::vector<bool> original;
    sampleEvenly(r, segs, original, madeNode);
    r.feet.resize(r.at.size());
    for (size_t i = 0; i < r.at.size(); ++i) {
        const auto feet = dem.Feet(r.at[i].lat, r.at[i].lon);
        if (!feet.ok()) return feet.problem();
        r.feet[i] = feet.value();
    }
    const std::vector<double> miles = MilesAlong(r.at);
    const std::vector<bool> pinned = onGround(r, ground);
    straightenStructures(segs, miles, pinned, r.feet);
    r.feet = SmoothAlong(miles, r.feet);
    OneWayBetweenTurns(r.feet);
    straightenStructures(segs, miles, pinned, r.feet);
    keepNeeded(r, segs, std::move(original), miles);
    return {};
}

// How much to raise node k to meet the fixed heights: straight between two fixed nodes less than two
// smoothing spans apart, else falling to nothing over one span from each.
double correctionAt(const std::vector<double>& miles, const std::vector<std::pair<size_t, double>>& fixed,
                    size_t k) {
    const auto next =
        std::lower_bound(fixed.begin(), fixed.end(), k,
                         [](const std::pair<size_t, double>& f, size_t i) { return f.first < i; });
    const auto taper = [&](const std::pair<size_t, double>& f) {
        return f.second * std::max(0.0, 1 - std::fabs(miles[k] - miles[f.first]) / kSmoothMiles);
    };
    if (next != fixed.end() && next->first == k) return next->second;
    const bool hasNext = next != fixed.end(), hasPrev = next != fixed.begin();
    if (hasNext && hasPrev) {
        const auto& p = *(next - 1);
        const double span = miles[next->first] - miles[p.first];
        if (span <= 2 * kSmoothMiles && span > 0) {
            const double t = (miles[k] - miles[p.first]) / span;
            return p.second + t * (next->second - p.second);
        }
        return taper(p) + taper(*next);
    }
    return hasNext ? taper(*next) : hasPrev ? taper(*(next - 1)) : 0.0;
}

// Roads in order of importance: class, then the longer.
std::vector<size_t> byImportance(const std::vector<NetRoad>& roads) {
    std::vector<double> miles(roads.size());
    for (size_t i = 0; i < roads.size(); ++i) miles[i] = roads[i].Miles();
    std::vector<size_t> order(roads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (roads[a].cls != roads[b].cls) return roads[a].cls < roads[b].cls;
        return miles[a] > miles[b];
    });
    return order;
}

// Bends road `r` to meet the heights given for some of its nodes (by node index, in order).
void bendTo(NetRoad& r, const std::vector<Structure>& segs, std::vector<bool> pinned,
            const std::vector<std::pair<size_t, double>>& targets) {
    if (targets.empty()) return;
    std::vector<std::pair<size_t, double>> fixed;
    for (const auto& [k, feet] : targets) {
        fixed.emplace_back(k, feet - r.feet[k]);
        pinned[k] = true;
    }
    const std::vector<double> miles = MilesAlong(r.at);
    std::vector<double> feet = r.feet;
    for (size_t k = 0; k < feet.size(); ++k) feet[k] += correctionAt(miles, fixed, k);
    straightenStructures(segs, miles, pinned, feet);
    r.feet = std::move(feet);
}

// Every shared node gets the height of the most important road through it; each less important road
// bends to meet the heights already fixed. A road through a node twice (a loop, a roundabout) then
// bends again to meet itself there, since it will be split at that node.
void agreeAtJunctions(std::vector<NetRoad>& roads, const std::vector<std::vector<Structure>>& segs,
                      const NodeSet& ground) {
    std::unordered_map<int64_t, double> fixedFeet;
    for (size_t ri : byImportance(roads)) {
        NetRoad& r = roads[ri];
        std::vector<std::pair<size_t, double>> byOthers;
        for (size_t k = 0; k < r.nodes.size(); ++k) {
            const auto it = fixedFeet.find(r.nodes[k]);
            if (it != fixedFeet.end()) byOthers.emplace_back(k, it->second);
        }
        bendTo(r, segs[ri], onGround(r, ground), byOthers);
        std::unordered_map<int64_t, size_t> first;
        std::vector<std::pair<size_t, double>> bySelf;
        for (size_t k = 0; k < r.nodes.size(); ++k) {
            const auto [it, fresh] = first.emplace(r.nodes[k], k);
            const bool fixedAlready = fixedFeet.count(r.nodes[k]) > 0;
            if (!fresh || fixedAlready) bySelf.emplace_back(k, fresh ? r.feet[k] : r.feet[it->second]);
        }
        if (bySelf.size() > byOthers.size()) bendTo(r, segs[ri], onGround(r, ground), bySelf);
        for (size_t k = 0; k < r.nodes.size(); ++k) fixedFeet.emplace(r.nodes[k], r.feet[k]);
    }
}

}  // namespace

Outcome ProfileRoads(std::vector<NetRoad>& roads, StructureSegments& structures, ElevationSource& dem,
                     int64_t& madeNode) {
    std::vector<std::vector<Structure>> segs(roads.size());
    for (size_t i = 0; i < roads.size(); ++i) segs[i] = segmentStructures(roads[i], structures);
    const NodeSet ground = groundNodes(roads, segs);
    for (size_t i = 0; i < roads.size(); ++i) {
        if (Outcome made = ownProfile(roads[i], segs[i], ground, dem, madeNode); !made.ok()) return made;
        for (size_t k = 0; k < segs[i].size(); ++k)
            structures.Mark(roads[i].nodes[k], roads[i].nodes[k + 1], segs[i][k]);
    }
    agreeAtJunctions(roads, segs, ground);
    return {};
}
