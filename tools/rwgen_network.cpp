/*
 * Lays out the example region's road network on a jittered lattice of junctions whose middle
 * column follows the ridge crest. Build runs fixed stages in order: place nodes, pick lattice
 * edges at random, keep only the largest connected part, decide at each junction which edges
 * continue each other, and trace the continued edges into roads. Incidence and pairing are stored
 * per node and per direction, and each stage reads what the one before left. Given the same
 * generator state, the result is the same.
 */
#include "tools/rwgen_network.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "tools/rwgen_terrain.h"

namespace {

constexpr int kCols = 19;
constexpr int kRows = 14;
// Columns rise westward from here, with column c sitting (c − 9) × 0.038 degrees west of the
// crest.
constexpr int kRidgeCol = 9;
constexpr double kColStep = 0.038;  // degrees of X between lattice columns
constexpr double kCoastX = 122.17;  // west of this the plain is laced with roads

// Directions of a lattice edge from a node: 0 west, 1 east, 2 south, 3 north; 0/1 and 2/3 are opposite.
constexpr int kDirs = 4;
int opposite(int d) {
    // XOR with 1 swaps 0 with 1 and 2 with 3.
    return d ^ 1;
}

struct Edge {
    int a = 0, b = 0;
    // Direction of b as seen from a.
    int dirFromA = 0;
};

double round4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// Edges in one set form one piece of a road so far; `nodes` are the junctions that piece touches.
struct PieceSets {
    std::vector<int> parent;
    std::vector<std::vector<int>> nodes;
    // Union-find over edge ids with path compression.
    int find(int e) { return parent[e] == e ? e : parent[e] = find(parent[e]); }
    void join(int e1, int e2) {
        int a = find(e1), b = find(e2);
        if (a == b) return;
        auto& na = nodes[a];
        auto& nb = nodes[b];
        // The set with more junctions survives, and the other's list is merged in and sorted,
        // since canJoin relies on binary search.
        if (na.size() < nb.size()) std::swap(a, b);
        auto& keep = nodes[a];
        auto& gone = nodes[b];
        keep.insert(keep.end(), gone.begin(), gone.end());
        std::sort(keep.begin(), keep.end());
        keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
        gone.clear();
        parent[b] = a;
    }
    // Joining at `at` is allowed when the pieces differ and touch no other junction in common, so no
    // road ever comes back to a junction it has passed.
    bool canJoin(int e1, int e2, int at) {
        const int a = find(e1), b = find(e2);
        if (a == b) return false;
        const auto& na = nodes[a];
        for (int n : nodes[b])
            if (n != at && std::binary_search(na.begin(), na.end(), n)) return false;
        return true;
    }
};

class Builder {
  public:
    explicit Builder(GenRandom& rng) : rng_(rng) {}

    GenNetwork Build() {
        placeNodes();
        chooseEdges();
        keepLargestPart();
        pairAtJunctions();
        traceRoads();
        return std::move(net_);
    }

  private:
    GenRandom& rng_;
    GenNetwork net_;
    std::vector<int> lattice_;  // node index by (row * kCols + col), -1 when outside the region
    std::vector<Edge> edges_;
    std::vector<std::array<int, kDirs>> incident_;  // edge per direction, -1 when none
    std::vector<std::array<int, kDirs>> pairing_;   // direction the road continues in, -1 at a road end

    int nodeAt(int col, int row) const {
        if (col < 0 || col >= kCols || row < 0 || row >= kRows) return -1;
        return lattice_[(row * kCols + col)];
    }

    void placeNodes() {
        lattice_.assign(kCols * kRows, -1);
        net_.ridgeColumn = kRidgeCol;
        const double rowStep = (kRegionNorth - kRegionSouth) / kRows;
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                // Rows are spread evenly south to north with a little jitter in y. The ridge
                // column keeps exactly to the crest, while other columns also jitter in x.
                double y = kRegionSouth + (row + 0.5) * rowStep + rng_.Uniform(-0.006, 0.006);
                double x = RidgeCrestX(y) + (col - kRidgeCol) * kColStep;
                if (col != kRidgeCol) x += rng_.Uniform(-0.007, 0.007);
                // Nodes within 0.012 degrees of the east or west edge are left out and marked −1
                // in the lattice.
                if (x < kRegionEast + 0.012 || x > kRegionWest - 0.012) continue;
                lattice_[(row * kCols + col)] = static_cast<int>(net_.nodes.size());
                net_.nodes.push_back({round4(x), round4(y)});
                net_.column.push_back(col);
            }
        }
        incident_.assign(net_.nodes.size(), {-1, -1, -1, -1});
    }

    double keepChance(int col, int row, bool horizontal) const {
        // East–west links are kept 74 percent of the time and links along the ridge always. Other
        // north–south links are kept 85 percent of the time west of kCoastX and 58 percent
        // elsewhere.
        if (horizontal) return 0.74;
        if (col == kRidgeCol) return 1.0;
        const GenNode& n = net_.nodes[nodeAt(col, row)];
        return n.x > kCoastX ? 0.85 : 0.58;
    }

    void addEdge(int a, int b, int dir) {
        const int id = static_cast<int>(edges_.size());
        edges_.push_back({a, b, dir});
        incident_[a][dir] = id;
        incident_[b][opposite(dir)] = id;
    }

    void chooseEdges() {
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                const int a = nodeAt(col, row);
                if (a < 0) continue;
                const int west = nodeAt(col + 1, row);
                // Each node offers only its west and north link, so every neighbouring pair is
                // tried once and the random draws come in a fixed order.
                if (west >= 0 && rng_.Chance(keepChance(col, row, true))) addEdge(a, west, 0);
                const int north = nodeAt(col, row + 1);
                if (north >= 0 && rng_.Chance(keepChance(col, row, false))) addEdge(a, north, 3);
            }
        }
    }

    int other(const Edge& e, int node) const { return e.a == node ? e.b : e.a; }

    // Drops every edge outside the largest connected part, so any junction can be reached from any other.
    void keepLargestPart() {
        std::vector<int> part(net_.nodes.size(), -1);
        std::vector<int> size;
        for (size_t start = 0; start < net_.nodes.size(); ++start) {
            if (part[start] >= 0) continue;
            // Labels each connected part depth-first with an explicit stack and counts its nodes.
            const int id = static_cast<int>(size.size());
            size.push_back(0);
            std::vector<int> stack{static_cast<int>(start)};
            part[start] = id;
            while (!stack.empty()) {
                const int n = stack.back();
                stack.pop_back();
                ++size.back();
                for (int e : incident_[n]) {
                    if (e < 0) continue;
                    const int m = other(edges_[e], n);
                    if (part[m] < 0) {
                        part[m] = id;
                        stack.push_back(m);
                    }
                }
            }
        }
        // On a tie, the first part found wins.
        const int best = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
        std::vector<Edge> kept;
        for (const Edge& e : edges_)
            if (part[e.a] == best) kept.push_back(e);
        edges_.clear();
        incident_.assign(net_.nodes.size(), {-1, -1, -1, -1});
        // Incidence is rebuilt from scratch, so edge ids stay dense after the drop.
        for (const Edge& e : kept) addEdge(e.a, e.b, e.dirFromA);
    }

    int degree(int node) const {
        int d = 0;
        for (int e : incident_[node]) d += e >= 0;
        return d;
    }

    void pair(int node, int d1, int d2, PieceSets& sets) {
        pairing_[node][d1] = d2;
        pairing_[node][d2] = d1;
        // Pairing is symmetric, and the two edges become one piece.
        sets.join(incident_[node][d1], incident_[node][d2]);
    }

    // At crossings and T junctions the straight roads run through; at a junction of two edges the
    // road mostly goes on (bending or not) and sometimes ends there against the next road.
    void pairAtJunctions() {
        PieceSets sets;
        sets.parent.resize(edges_.size());
        std::iota(sets.parent.begin(), sets.parent.end(), 0);
        sets.nodes.resize(edges_.size());
        for (size_t e = 0; e < edges_.size(); ++e)
            sets.nodes[e] = {std::min(edges_[e].a, edges_[e].b), std::max(edges_[e].a, edges_[e].b)};
        pairing_.assign(net_.nodes.size(), {-1, -1, -1, -1});
        std::vector<int> twoWay;
        for (int n = 0; n < static_cast<int>(net_.nodes.size()); ++n) {
            const auto& inc = incident_[n];
            const int deg = degree(n);
            if (deg >= 3) {
                // At three or four edges the west–east pair goes straight through. South–north is
                // paired too at a crossing, or at a T whose stem runs east or west, so at a T the
                // crossbar continues and the stem ends there.
                if (inc[0] >= 0 && inc[1] >= 0) pair(n, 0, 1, sets);
                if (inc[2] >= 0 && inc[3] >= 0 && (deg == 4 || inc[0] < 0 || inc[1] < 0)) pair(n, 2, 3, sets);
            } else if (deg == 2) {
                twoWay.push_back(n);
            }
        }
        // Fisher–Yates shuffle, so the order in which two-edge junctions are tried does not follow
        // their numbering.
        for (size_t i = twoWay.size(); i > 1; --i)
            std::swap(twoWay[i - 1], twoWay[rng_.Below(static_cast<int>(i))]);
        for (int n : twoWay) {
            int d[2], k = 0;
            for (int dir = 0; dir < kDirs; ++dir)
                if (incident_[n][dir] >= 0) d[k++] = dir;
            const auto& inc = incident_[n];
            // Chance is drawn first and for every two-edge junction, so the random sequence does
            // not depend on canJoin; an unpaired junction ends both of its roads there.
            if (rng_.Chance(0.45) && sets.canJoin(inc[d[0]], inc[d[1]], n)) pair(n, d[0], d[1], sets);
        }
    }

    std::vector<int> walk(int start, int dir, std::vector<bool>& used) const {
        std::vector<int> road{start};
        int node = start;
        int e = incident_[node][dir];
        while (true) {
            // Follows pairings from the start edge until it reaches a node where the arriving
            // direction has no partner; the result lists the nodes passed, both ends included.
            used[e] = true;
            const Edge& edge = edges_[e];
            const int next = other(edge, node);
            // If the edge was entered at a, the walk arrives at b from the opposite of dirFromA;
            // otherwise it arrives at a from dirFromA itself.
            const int arriving = edge.a == node ? opposite(edge.dirFromA) : edge.dirFromA;
            road.push_back(next);
            const int onward = pairing_[next][arriving];
            if (onward < 0) break;
            node = next;
            e = incident_[node][onward];
        }
        return road;
    }

    // A road that ends twice at one junction is cut at a junction near its middle into two roads
    // that meet twice.
    void addRoad(std::vector<int> road) {
        if (road.front() != road.back()) {
            net_.roads.push_back(std::move(road));
            return;
        }
        // Cuts at the degree-2 node nearest the middle index, and the two roads share the cut
        // node; for a loop of 7 nodes the middle is 3. Ties keep the earlier node.
        const long middle = static_cast<long>(road.size()) / 2;
        size_t cut = 0;
        for (size_t i = 1; i + 1 < road.size(); ++i) {
            const bool closer = cut == 0 || std::labs(static_cast<long>(i) - middle) <
                                                std::labs(static_cast<long>(cut) - middle);
            if (degree(road[i]) == 2 && closer) cut = i;
        }
        // A loop with no two-edge junction inside it cannot be split.
        if (cut == 0) throw std::runtime_error("a closed road has no junction to cut it at");
        net_.roads.emplace_back(road.begin(), road.begin() + static_cast<long>(cut) + 1);
        net_.roads.emplace_back(road.begin() + static_cast<long>(cut), road.end());
    }

    void traceRoads() {
        std::vector<bool> used(edges_.size(), false);
        for (int n = 0; n < static_cast<int>(net_.nodes.size()); ++n)
            for (int dir = 0; dir < kDirs; ++dir) {
                const int e = incident_[n][dir];
                // Walks start only at road ends, meaning edges whose direction at this node is
                // unpaired. Each road is walked from the first end reached, and its edges are then
                // marked used, so its other end is skipped.
                if (e >= 0 && !used[e] && pairing_[n][dir] < 0) addRoad(walk(n, dir, used));
            }
        // An edge left unused lies on a loop that is paired all the way round, which has no end to
        // start from.
        for (bool u : used)
            if (!u) throw std::runtime_error("an edge belongs to no road");
    }
};

}  // namespace

GenNetwork BuildExampleNetwork(GenRandom& rng) {
    // Builder holds the generator by reference, so the caller's generator advances.
    return Builder(rng).Build();
}
