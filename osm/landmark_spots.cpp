#include "osm/landmark_spots.h"

#include <cmath>
#include <unordered_map>

std::vector<Spot> PlaceLandmarks(const std::vector<NetRoad>& roads, const std::vector<PlaceInput>& places,
                                 ImportTally& leftOut) {
    constexpr double kCell = 0.005;  // degrees
    auto key = [](double lon, double lat) {
        return (static_cast<int64_t>(std::floor(lon / kCell)) << 32) ^
               static_cast<int64_t>(std::floor(lat / kCell) + 1e6);
    };
    std::unordered_map<int64_t, std::vector<std::pair<size_t, size_t>>> grid;
    for (size_t r = 0; r < roads.size(); ++r)
        for (size_t i = 0; i < roads[r].at.size(); ++i)
            grid[key(roads[r].at[i].lon, roads[r].at[i].lat)].emplace_back(r, i);
    std::vector<Spot> spots;
    for (const PlaceInput& p : places) {
        if (p.kind != PlaceInput::Kind::Landmark) continue;
        double best = kLandmarkReachMiles;
        int64_t node = 0;
        bool found = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto it = grid.find(key(p.at.lon + dx * kCell, p.at.lat + dy * kCell));
                if (it == grid.end()) continue;
                for (const auto& [r, i] : it->second) {
                    const double d = GreatCircleMiles(p.at, roads[r].at[i]);
                    if (d <= best) {
                        best = d;
                        node = roads[r].nodes[i];
                        found = true;
                    }
                }
            }
        }
        if (!found) {
            leftOut.Add("landmarks not along a kept road");
            continue;
        }
        spots.push_back({node, p.name});
    }
    return spots;
}

NodeLandmarks LandmarkOwners(const std::vector<Spot>& spots, const std::vector<NetRoad>& roads,
                             std::vector<int>* numbers) {
    std::unordered_map<int64_t, int> firstRoad;
    for (size_t r = 0; r < roads.size(); ++r)
        for (int64_t n : roads[r].nodes) firstRoad.emplace(n, static_cast<int>(r));
    NodeLandmarks out;
    int next = kFirstLandmark;
    for (size_t k = 0; k < spots.size(); ++k) {
        const auto it = firstRoad.find(spots[k].node);
        const int number = it == firstRoad.end() ? 0 : next <= kLastLandmark ? next++ : -1;
        if (numbers) (*numbers)[k] = number;
        if (number > 0) out[spots[k].node].push_back({it->second, number});
    }
    return out;
}
