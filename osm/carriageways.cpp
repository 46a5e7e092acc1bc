#include "osm/carriageways.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr double kBesideMetres = 35;    // the farthest apart a road's two carriageways stand
constexpr double kAntiparallel = -0.8;  // the cosine below which two sides run opposite ways (~37 degrees)
constexpr double kOnwards = 0.5;        // the cosine above which one way continues another (60 degrees)
constexpr double kOnNodeMetres = 3;     // a moved node this near a node of the kept side takes that node
constexpr double kCellMetres = 50;

struct Xy {
    double x = 0, y = 0;
};
Xy operator-(Xy a, Xy b) {
    return {a.x - b.x, a.y - b.y};
}
Xy operator+(Xy a, Xy b) {
    return {a.x + b.x, a.y + b.y};
}
Xy operator*(Xy a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Xy a, Xy b) {
    return a.x * b.x + a.y * b.y;
}
Xy unit(Xy a) {
    const double n = std::hypot(a.x, a.y);
    return n > 0 ? a * (1 / n) : Xy{};
}

// Metres east and north on a plane touching the earth at one latitude: true enough within a region's
// few hundred kilometres for distances of tens of metres.
class Plane {
  public:
    explicit Plane(double lat) : east_(111320.0 * std::cos(Radians(lat))) {}
    Xy operator()(GeoPoint p) const { return {p.lon * east_, p.lat * 110574.0}; }

  private:
    double east_;
};

// Where a point meets a segment: the share along it and the distance.
struct Foot {
    double t = 0;
    double metres = 0;
};
Foot footOn(Xy p, Xy a, Xy b) {
    const Xy ab = b - a;
    const double len2 = dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const Xy q = a + ab * t;
    return {t, std::hypot(p.x - q.x, p.y - q.y)};
}

bool isCandidate(const WayInput& w) {
    return w.oneway != 0 && !w.roundabout && !w.name.empty();
}

// The direction a rider travels along segment `s` of a one-way way.
Xy segmentTravel(const WayInput& w, const Plane& plane, size_t s) {
    return unit((plane(w.at[s + 1]) - plane(w.at[s])) * static_cast<double>(w.oneway));
}

// The direction of travel at node `k`: the mean of the segments on either side.
Xy nodeTravel(const WayInput& w, const Plane& plane, size_t k) {
    Xy d;
    if (k > 0) d = d + segmentTravel(w, plane, k - 1);
    if (k + 1 < w.nodes.size()) d = d + segmentTravel(w, plane, k);
    return unit(d);
}

// The candidate ways' segments on a grid, to find the other side of a road near a node.
class Pairing {
  public:
    Pairing(const std::vector<WayInput>& ways, const Plane& plane) : ways_(ways), plane_(plane) {
        for (size_t w = 0; w < ways.size(); ++w) {
            if (!isCandidate(ways[w])) continue;
            for (size_t s = 0; s + 1 < ways[w].nodes.size(); ++s) addSegment(w, s);
        }
    }

    // The other ways of the same name running the opposite way beside node `k` of way `w`.
    std::vector<size_t> Partners(size_t w, size_t k) const {
        std::vector<size_t> out;
        const Xy p = plane_(ways_[w].at[k]);
        const Xy travel = nodeTravel(ways_[w], plane_, k);
        const long x0 = cell(p.x - kBesideMetres), x1 = cell(p.x + kBesideMetres);
        const long y0 = cell(p.y - kBesideMetres), y1 = cell(p.y + kBesideMetres);
        for (long x = x0; x <= x1; ++x)
            for (long y = y0; y <= y1; ++y) {
                const auto found = grid_.find(key(x, y));
                if (found == grid_.end()) continue;
                for (const auto& [v, s] : found->second)
                    if (v != w && beside(w, p, travel, v, s)) out.push_back(v);
            }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

  private:
    static long cell(double metres) { return static_cast<long>(std::floor(metres / kCellMetres)); }
    // West and south of the plane's origin cells are negative: the halves are packed as unsigned bits.
    static uint64_t key(long x, long y) {
        return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
    }

    void addSegment(size_t w, size_t s) {
        const Xy a = plane_(ways_[w].at[s]), b = plane_(ways_[w].at[s + 1]);
        for (long x = cell(std::min(a.x, b.x)); x <= cell(std::max(a.x, b.x)); ++x)
            for (long y = cell(std::min(a.y, b.y)); y <= cell(std::max(a.y, b.y)); ++y)
                grid_[key(x, y)].emplace_back(w, s);
    }

    bool beside(size_t w, Xy p, Xy travel, size_t v, size_t s) const {
        const WayInput& other = ways_[v];
        if (other.name != ways_[w].name) return false;
        if (footOn(p, plane_(other.at[s]), plane_(other.at[s + 1])).metres > kBesideMetres) return false;
        return dot(travel, segmentTravel(other, plane_, s)) < kAntiparallel;
    }

    const std::vector<WayInput>& ways_;
    const Plane& plane_;
    std::unordered_map<uint64_t, std::vector<std::pair<size_t, size_t>>> grid_;
};

WayInput sub(const WayInput& w, size_t from, size_t to) {
    WayInput piece = w;
    piece.nodes.assign(w.nodes.begin() + static_cast<long>(from),
                       w.nodes.begin() + static_cast<long>(to) + 1);
    piece.at.assign(w.at.begin() + static_cast<long>(from), w.at.begin() + static_cast<long>(to) + 1);
    return piece;
}

// Candidate ways cut where they start or stop running beside their other side, so that each piece
// runs beside it all along or not at all. A cut falls on the last node beside it; a single node
// beside it (a crossing) is no stretch.
std::vector<WayInput> cutAtParting(const std::vector<WayInput>& ways, const Plane& plane) {
    const Pairing pairing(ways, plane);
    std::vector<WayInput> out;
    for (size_t w = 0; w < ways.size(); ++w) {
        const WayInput& way = ways[w];
        if (!isCandidate(way)) {
            out.push_back(way);
            continue;
        }
        const size_t n = way.nodes.size();
        std::vector<bool> beside(n);
        for (size_t k = 0; k < n; ++k) beside[k] = !pairing.Partners(w, k).empty();
        for (size_t k = 0; k < n; ++k)
            if (beside[k] && (k == 0 || !beside[k - 1]) && (k + 1 == n || !beside[k + 1])) beside[k] = false;
        size_t from = 0;
        for (size_t k = 1; k + 1 < n; ++k) {
            const bool starts = !beside[k - 1] && beside[k];
            const bool ends = beside[k] && !beside[k + 1];
            if (!starts && !ends) continue;
            if (k > from) out.push_back(sub(way, from, k));
            from = k;
        }
        out.push_back(sub(way, from, n - 1));
    }
    return out;
}

size_t travelStart(const WayInput& w) {
    return w.oneway > 0 ? 0 : w.nodes.size() - 1;
}
size_t travelEnd(const WayInput& w) {
    return w.oneway > 0 ? w.nodes.size() - 1 : 0;
}

// The pieces after cutting, with what runs beside what, and which side of each road is kept.
class Sides {
  public:
    Sides(const std::vector<WayInput>& ways, const Plane& plane) : ways_(ways), plane_(plane) {
        const Pairing pairing(ways, plane);
        partners_.resize(ways.size());
        along_.resize(ways.size());
        for (size_t w = 0; w < ways.size(); ++w) {
            if (!isCandidate(ways[w])) continue;
            bool all = true;
            for (size_t k = 0; k < ways[w].nodes.size(); ++k) {
                partners_[w].push_back(pairing.Partners(w, k));
                all = all && !partners_[w].back().empty();
            }
            along_[w] = all;
        }
        linkOpposites();
        linkOnwards();
    }

    // Colours each group of linked pieces by side; in a group coloured without contradiction, the side
    // with more length beside the other is opened to both directions and the other side is dropped
    // where it runs beside an opened piece all along.
    void Choose(std::vector<bool>& opened, std::vector<bool>& dropped, std::vector<int>& group) {
        std::vector<int> side(ways_.size(), -1);
        opened.assign(ways_.size(), false);
        dropped.assign(ways_.size(), false);
        group.assign(ways_.size(), -1);
        for (size_t root = 0; root < ways_.size(); ++root) {
            if (side[root] >= 0 || links_[root].empty()) continue;
            std::vector<size_t> members;
            const bool sound = colour(root, side, members);
            for (size_t m : members) group[m] = static_cast<int>(root);
            if (sound) choose(members, side, opened, dropped);
        }
    }

  private:
    struct Link {
        size_t to;
        bool opposite;
    };

    void linkOpposites() {
        links_.resize(ways_.size());
        for (size_t w = 0; w < ways_.size(); ++w) {
            if (!along_[w]) continue;
            for (const auto& at : partners_[w])
                for (size_t v : at)
                    if (along_[v]) links_[w].push_back({v, true}), links_[v].push_back({w, true});
        }
    }

    // One-way pieces of a name that continue each other in travel order are on the same side.
    void linkOnwards() {
        std::unordered_map<int64_t, std::vector<size_t>> starts;
        for (size_t w = 0; w < ways_.size(); ++w)
            if (isCandidate(ways_[w])) starts[ways_[w].nodes[travelStart(ways_[w])]].push_back(w);
        for (size_t w = 0; w < ways_.size(); ++w) {
            if (!isCandidate(ways_[w])) continue;
            const auto next = starts.find(ways_[w].nodes[travelEnd(ways_[w])]);
            if (next == starts.end()) continue;
            const Xy in = nodeTravel(ways_[w], plane_, travelEnd(ways_[w]));
            for (size_t v : next->second) {
                if (v == w || ways_[v].name != ways_[w].name) continue;
                if (dot(in, nodeTravel(ways_[v], plane_, travelStart(ways_[v]))) < kOnwards) continue;
                links_[w].push_back({v, false});
                links_[v].push_back({w, false});
            }
        }
    }

    bool colour(size_t root, std::vector<int>& side, std::vector<size_t>& members) const {
        bool sound = true;
        std::queue<size_t> todo;
        side[root] = 0;
        todo.push(root);
        while (!todo.empty()) {
            const size_t w = todo.front();
            todo.pop();
            members.push_back(w);
            for (const Link& l : links_[w]) {
                const int want = l.opposite ? 1 - side[w] : side[w];
                if (side[l.to] < 0) {
                    side[l.to] = want;
                    todo.push(l.to);
                } else if (side[l.to] != want) {
                    sound = false;
                }
            }
        }
        return sound;
    }

    void choose(const std::vector<size_t>& members, const std::vector<int>& side, std::vector<bool>& opened,
                std::vector<bool>& dropped) const {
        double length[2] = {0, 0};
        for (size_t m : members)
            if (along_[m]) length[side[m]] += PathMiles(ways_[m].at);
        if (length[0] == 0 || length[1] == 0) return;
        const int kept = length[1] > length[0] ? 1 : 0;
        for (size_t m : members) opened[m] = along_[m] && side[m] == kept;
        for (size_t m : members) {
            if (!along_[m] || side[m] == kept) continue;
            bool covered = true;
            for (const auto& at : partners_[m])
                covered = covered && std::any_of(at.begin(), at.end(), [&](size_t v) { return opened[v]; });
            dropped[m] = covered;
        }
    }

    const std::vector<WayInput>& ways_;
    const Plane& plane_;
    std::vector<std::vector<std::vector<size_t>>> partners_;  // per piece, per node: the pieces beside it
    std::vector<bool> along_;                                 // beside the other side all along
    std::vector<std::vector<Link>> links_;
};

// A node of a dropped side moved onto the kept side: an existing node there, or one made on it.
struct Target {
    int64_t node = 0;
    GeoPoint at;
};

struct Insert {
    size_t segment;
    double t;
    Target target;
};

class Mover {
  public:
    Mover(const std::vector<WayInput>& ways, const Plane& plane, const std::vector<bool>& opened,
          const std::vector<int>& group, int64_t& madeNode)
        : ways_(ways), plane_(plane), opened_(opened), group_(group), madeNode_(madeNode) {
        for (size_t w = 0; w < ways.size(); ++w)
            if (opened[w])
                for (int64_t n : ways[w].nodes) onOpened_.insert(n);
    }

    // Where the nodes of dropped piece `w` that other ways use go.
    void Place(size_t w, const std::unordered_set<int64_t>& used) {
        const WayInput& way = ways_[w];
        for (size_t k = 0; k < way.nodes.size(); ++k) {
            const int64_t n = way.nodes[k];
            if (!used.count(n) || onOpened_.count(n) || targets_.count(n)) continue;
            targets_[n] = nearestOnOpened(group_[w], way.at[k]);
        }
    }

    // Puts the made nodes into the opened pieces and moves every way's dropped nodes.
    void Apply(std::vector<WayInput>& kept, const std::vector<size_t>& from) {
        for (size_t i = 0; i < kept.size(); ++i) {
            auto ins = inserts_.find(from[i]);
            if (ins != inserts_.end()) insertInto(kept[i], ins->second);
            moveNodes(kept[i]);
        }
    }

  private:
    Target nearestOnOpened(int group, GeoPoint at) {
        const Xy p = plane_(at);
        size_t bestWay = 0, bestSeg = 0;
        Foot best{0, INFINITY};
        for (size_t v = 0; v < ways_.size(); ++v) {
            if (!opened_[v] || group_[v] != group) continue;
            for (size_t s = 0; s + 1 < ways_[v].nodes.size(); ++s) {
                const Foot f = footOn(p, plane_(ways_[v].at[s]), plane_(ways_[v].at[s + 1]));
                if (f.metres < best.metres) best = f, bestWay = v, bestSeg = s;
            }
        }
        const WayInput& way = ways_[bestWay];
        const double len = std::hypot((plane_(way.at[bestSeg + 1]) - plane_(way.at[bestSeg])).x,
                                      (plane_(way.at[bestSeg + 1]) - plane_(way.at[bestSeg])).y);
        if (best.t * len <= kOnNodeMetres) return {way.nodes[bestSeg], way.at[bestSeg]};
        if ((1 - best.t) * len <= kOnNodeMetres) return {way.nodes[bestSeg + 1], way.at[bestSeg + 1]};
        const GeoPoint a = way.at[bestSeg], b = way.at[bestSeg + 1];
        const Target made{madeNode_--, {a.lon + (b.lon - a.lon) * best.t, a.lat + (b.lat - a.lat) * best.t}};
        inserts_[bestWay].push_back({bestSeg, best.t, made});
        return made;
    }

    static void insertInto(WayInput& w, std::vector<Insert>& list) {
        std::sort(list.begin(), list.end(), [](const Insert& a, const Insert& b) {
            return a.segment != b.segment ? a.segment > b.segment : a.t > b.t;
        });
        for (const Insert& i : list) {
            w.nodes.insert(w.nodes.begin() + static_cast<long>(i.segment) + 1, i.target.node);
            w.at.insert(w.at.begin() + static_cast<long>(i.segment) + 1, i.target.at);
        }
    }

    void moveNodes(WayInput& w) const {
        WayInput moved = w;
        moved.nodes.clear();
        moved.at.clear();
        for (size_t k = 0; k < w.nodes.size(); ++k) {
            const bool end = k == 0 || k + 1 == w.nodes.size();
            const auto t = end ? targets_.find(w.nodes[k]) : targets_.end();
            const int64_t n = t == targets_.end() ? w.nodes[k] : t->second.node;
            const GeoPoint at = t == targets_.end() ? w.at[k] : t->second.at;
            if (!moved.nodes.empty() && moved.nodes.back() == n) continue;
            moved.nodes.push_back(n);
            moved.at.push_back(at);
        }
        w = std::move(moved);
    }

    const std::vector<WayInput>& ways_;
    const Plane& plane_;
    const std::vector<bool>& opened_;
    const std::vector<int>& group_;
    int64_t& madeNode_;
    std::unordered_set<int64_t> onOpened_;
    std::unordered_map<int64_t, Target> targets_;
    std::unordered_map<size_t, std::vector<Insert>> inserts_;
};

}  // namespace

long JoinCarriageways(std::vector<WayInput>& ways, int64_t& madeNode) {
    const auto first = std::find_if(ways.begin(), ways.end(), isCandidate);
    if (first == ways.end()) return 0;
    const Plane plane(first->at.front().lat);
    std::vector<WayInput> pieces = cutAtParting(ways, plane);
    std::vector<bool> opened, dropped;
    std::vector<int> group;
    Sides(pieces, plane).Choose(opened, dropped, group);
    const long count = std::count(dropped.begin(), dropped.end(), true);
    if (count == 0) return 0;  // the ways as they came: no cut without a join

    // Only ways that end on a dropped side are moved: one that passes through it (a roundabout, a
    // street crossing both sides) keeps its shape and still meets the kept side.
    std::unordered_set<int64_t> used;
    for (size_t w = 0; w < pieces.size(); ++w)
        if (!dropped[w]) used.insert({pieces[w].nodes.front(), pieces[w].nodes.back()});
    Mover mover(pieces, plane, opened, group, madeNode);
    for (size_t w = 0; w < pieces.size(); ++w)
        if (dropped[w]) mover.Place(w, used);

    std::vector<WayInput> kept;
    std::vector<size_t> from;
    for (size_t w = 0; w < pieces.size(); ++w) {
        if (dropped[w]) continue;
        kept.push_back(std::move(pieces[w]));
        if (opened[w]) kept.back().oneway = 0;
        from.push_back(w);
    }
    mover.Apply(kept, from);
    ways.clear();
    for (WayInput& w : kept)
        if (w.nodes.size() >= 2) ways.push_back(std::move(w));
    return count;
}
