#include "roads/densify.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/numtext.h"

namespace {

// A coordinate in double precision with the grid cell it lies in. The road files hold four decimals
// stored as single reals, so a value like 37.0125 arrives a few millionths off its line; the single
// that is nearest to a grid line is taken as lying exactly on it, which keeps "ends on a line" and
// "starts on a line" apart from "just beside it".
struct GridCoord {
    double value = 0;
    long cell = 0;  // the largest whole number not above value / kGridStep
};

constexpr double kCellsPerDegree = 1.0 / kGridStep;

double lineAt(long index) {
    return static_cast<double>(index) * kGridStep;
}

GridCoord gridCoord(float p) {
    const double d = p;
    const double cells = d * kCellsPerDegree;
    // floor without the library call: truncation, one down for a negative value with a fraction
    // (coordinates are within +-360 degrees, so the cell fits a long exactly).
    long g = static_cast<long>(cells);
    if (static_cast<double>(g) > cells) --g;
    // A single lies within a few ten-thousandths of a cell of its value at map coordinates; only
    // values that close to a line need the exact test.
    const double frac = cells - static_cast<double>(g);
    if (frac > 1e-3 && frac < 1 - 1e-3) return {d, g};
    for (long c = g - 1; c <= g + 1; ++c)
        if (static_cast<float>(lineAt(c)) == p) return {lineAt(c), c};
    return {d, g};
}

enum class Axis { X, Y };

float along(const Road_Point& p, Axis axis) {
    return axis == Axis::X ? p.X : p.Y;
}

double lerp(float from, float to, double t) {
    return static_cast<double>(from) + t * (static_cast<double>(to) - static_cast<double>(from));
}

Road_Point gridPoint(const Road_Point& a, const Road_Point& b, Axis axis, double line, double t) {
    Road_Point g;
    g.Id = -1;
    const float onLine = static_cast<float>(line);
    if (axis == Axis::X) {
        g.X = onLine;
        g.Y = static_cast<float>(lerp(a.Y, b.Y, t));
    } else {
        g.Y = onLine;
        g.X = static_cast<float>(lerp(a.X, b.X, t));
    }
    g.Dist = static_cast<float>(lerp(a.Dist, b.Dist, t));
    g.Elev = static_cast<float>(lerp(a.Elev, b.Elev, t));
    return g;
}

// Appends the grid points strictly between a and b (pass coordinates pa and pb), then b. False on
// overflow.
bool appendSegment(const Road_Point& a, const Road_Point& b, GridCoord pa, GridCoord pb, Axis axis,
                   std::vector<Road_Point>& out) {
    if (pb.cell != pa.cell) {
        const long step = pb.cell > pa.cell ? 1 : -1;
        // Going up the first line is the one above a; going down it is the one at or below a.
        long index = step > 0 ? pa.cell + 1 : pa.cell;
        const double span = pb.value - pa.value;
        while (std::fabs(lineAt(index) - pa.value) < std::fabs(span)) {
            if (static_cast<int>(out.size()) >= kMaxRoadPoints) return false;
            out.push_back(gridPoint(a, b, axis, lineAt(index), (lineAt(index) - pa.value) / span));
            index += step;
        }
    }
    if (static_cast<int>(out.size()) >= kMaxRoadPoints) return false;
    out.push_back(b);
    return true;
}

bool densifyPass(const std::vector<Road_Point>& in, Axis axis, std::vector<Road_Point>& out) {
    out.clear();
    out.reserve(kMaxRoadPoints);
    if (in.empty()) return true;
    out.push_back(in[0]);
    GridCoord pa = gridCoord(along(in[0], axis));
    for (size_t i = 1; i < in.size(); ++i) {
        const GridCoord pb = gridCoord(along(in[i], axis));
        if (!appendSegment(in[i - 1], in[i], pa, pb, axis, out)) return false;
        pa = pb;
    }
    return true;
}

// Whether the points lie in more than one cell along `axis`: a pass over points that share one cell
// adds nothing, and copying them is most of its cost.
bool spansCells(const std::vector<Road_Point>& pts, Axis axis) {
    if (pts.empty()) return false;
    const long first = gridCoord(along(pts[0], axis)).cell;
    for (size_t i = 1; i < pts.size(); ++i)
        if (gridCoord(along(pts[i], axis)).cell != first) return true;
    return false;
}

}  // namespace

bool DensifyRoad(RoadEntry& road, std::vector<Road_Point>& scratch) {
    for (Axis axis : {Axis::X, Axis::Y}) {
        if (road.Npts() <= kMaxRoadPoints && !spansCells(road.Pts, axis)) continue;
        if (!densifyPass(road.Pts, axis, scratch)) return false;
        // Copied, not swapped: the road keeps a list of its own length and the work list its room for
        // a full road, rather than every road ending with room for 350 points.
        road.Pts.assign(scratch.begin(), scratch.end());
    }
    return true;
}

std::optional<int> DensifyAllRoads(RoadDatabase& db) {
    std::vector<Road_Point> scratch;
    for (int n : db.Road_List) {
        if (!db.ValidEntry(n)) continue;
        RoadEntry& road = db.Road[static_cast<size_t>(n)];
        if (road.Npts() == 0) continue;
        if (!DensifyRoad(road, scratch)) return n;
    }
    return std::nullopt;
}

Outcome DensifyRoads(RoadDatabase& db) {
    const auto overflow = DensifyAllRoads(db);
    if (!overflow) return Outcome();
    return Problem{"", 0,
                   "Too many checkpoints for road " + db.Road[static_cast<size_t>(*overflow)].Name + ".\n" +
                       "Max = " + " " +
                       Digits(kMaxRoadPoints)};  // the number's plain form has a leading blank
}
