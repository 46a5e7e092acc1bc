/*
 * Sets each area's centre to the mean of all its roads' points, weighted by point count. Each
 * road's coordinate sums are made once, since a road may belong to several areas. Each area then
 * adds the sums of its valid roads and divides by their total point count. Road numbers that fail
 * ValidEntry are skipped. Areas left with no points get centre 0 and are returned.
 */
#include "roads/area_centers.h"

namespace {

struct PointSums {
    double x = 0, y = 0;
    long count = 0;
};

// Sums over each road's points, taken once: a road lies in several areas.
std::vector<PointSums> roadSums(const RoadDatabase& db) {
    std::vector<PointSums> sums(db.Road.size());
    for (size_t n = 0; n < db.Road.size(); ++n) {
        for (const Road_Point& p : db.Road[n].Pts) {
            sums[n].x += p.X;
            sums[n].y += p.Y;
        }
        sums[n].count = db.Road[n].Npts();
    }
    return sums;
}

}  // namespace

std::vector<int> CalcAreaCenters(RoadDatabase& db) {
    const std::vector<PointSums> sums = roadSums(db);
    std::vector<int> empty;
    for (size_t k = 0; k < db.Area.size(); ++k) {
        AreaRecord& area = db.Area[k];
        PointSums total;
        for (int n : area.Roads) {
            if (!db.ValidEntry(n)) continue;
            total.x += sums[static_cast<size_t>(n)].x;
            total.y += sums[static_cast<size_t>(n)].y;
            total.count += sums[static_cast<size_t>(n)].count;
        }
        if (total.count == 0) {
            area.Center_X = 0;
            area.Center_Y = 0;
            empty.push_back(static_cast<int>(k + 1));
            continue;
        }
        // Points weigh equally, not roads. Roads with X sums 30 over 3 points and 2 over 1 point
        // give 32/4 = 8, where the mean of the road means would be 6.
        area.Center_X = static_cast<float>(total.x / static_cast<double>(total.count));
        area.Center_Y = static_cast<float>(total.y / static_cast<double>(total.count));
    }
    return empty;
}
