/*
 * Names the ways that have none and drops unnamed pieces that link no named roads, leaving the
 * caller's vector holding only the kept ways. A Namer first indexes the ways through each node,
 * which ways are named, and each way's length. Run then fixes the set to keep, using only the
 * names the ways came with. After that it carries names along plain pieces, names links,
 * roundabouts and the remaining plain pieces after the most important named road they meet, and
 * finally compacts the vector. A union-find over `group_` treats unnamed pieces that meet away
 * from named roads as one group.
 */
#include "osm/way_naming.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>

namespace {

using Unnamed = WayInput::Unnamed;

// A roundabout further than this from every place is named after no place: it would not help find it.
constexpr double kRoundaboutPlaceMiles = 2;

// Length along the way's points; it breaks ties between ways of one class in moreImportant.
double miles(const WayInput& w) {
    return PathMiles(w.at);
}

// WayClass::Other, and any value not listed, falls through to "Road".
const char* className(WayClass cls) {
    switch (cls) {
        case WayClass::Primary:
            return "Primary road";
        case WayClass::Secondary:
            return "Secondary road";
        case WayClass::Tertiary:
            return "Tertiary road";
        case WayClass::Unclassified:
            return "Minor road";
        case WayClass::Residential:
            return "Residential street";
        case WayClass::Cycleway:
            return "Cycleway";
        case WayClass::Other:
            break;
    }
    return "Road";
}

class Namer {
  public:
    // Each way appears at most once in a node's list, even when its own node list repeats that
    // node, because ways are added in index order. The lists are therefore ascending by way index.
    // Every way starts as its own group.
    Namer(std::vector<WayInput>& ways, const std::vector<PlaceInput>& places)
        : ways_(ways), places_(places), named_(ways.size()), length_(ways.size()), group_(ways.size()) {
        for (size_t i = 0; i < ways_.size(); ++i) {
            named_[i] = ways_[i].unnamed == Unnamed::No;
            length_[i] = miles(ways_[i]);
            for (int64_t n : ways_[i].nodes) {
                auto& list = atNode_[n];
                if (list.empty() || list.back() != i) list.push_back(i);
            }
        }
        std::iota(group_.begin(), group_.end(), size_t{0});
    }

    // `keep` is worked out before any naming, so a piece that continueNames names later is still
    // judged on the name it came with.
    void Run(ImportTally& leftOut) {
        std::vector<bool> keep = connecting();
        continueNames();
        for (size_t i = 0; i < ways_.size(); ++i) {
            WayInput& w = ways_[i];
            if (w.unnamed == Unnamed::Link && !named_[i]) w.name = linkName(i);
            if (w.unnamed == Unnamed::Roundabout) w.name = roundaboutName(i);
            // Plain pieces that continueNames already named keep that name.
            if (w.unnamed == Unnamed::Plain && !named_[i]) w.name = plainName(i);
        }
        std::vector<WayInput> kept;
        long dropped = 0;
        for (size_t i = 0; i < ways_.size(); ++i) {
            if (keep[i])
                kept.push_back(std::move(ways_[i]));
            else
                ++dropped;
        }
        // The tally gets an entry only when something was dropped.
        if (dropped > 0) leftOut.Add("unnamed ways joining no named road", dropped);
        // `ways_` refers to the caller's vector, which now holds the kept ways in their original
        // order.
        ways_ = std::move(kept);
    }

  private:
    // Path halving: each step points `i` at its grandparent, so later lookups are shorter.
    size_t root(size_t i) {
        while (group_[i] != i) i = group_[i] = group_[group_[i]];
        return i;
    }

    // Which ways stay: the named ones, roundabouts and cycleways, and unnamed pieces whose group of
    // touching unnamed pieces meets named roads (at two places at least for residential and
    // unclassified pieces, which are otherwise drives and stubs).
    std::vector<bool> connecting() {
        // Pieces meeting where a named road passes each join that road, not each other.
        for (const auto& [node, list] : atNode_) {
            // A named road at this node keeps the unnamed pieces there from being joined to each
            // other.
            if (std::any_of(list.begin(), list.end(), [&](size_t w) { return named_[w]; })) continue;
            // Every way at the node is joined to the group of the first one.
            for (size_t k = 1; k < list.size(); ++k) group_[root(list[k])] = root(list[0]);
        }
        // For each group root, the distinct nodes where its members meet a named road. It is a
        // set, so two members reaching one junction count once.
        std::unordered_map<size_t, std::set<int64_t>> touches;
        for (const auto& [node, list] : atNode_) {
            bool namedHere = false;
            for (size_t w : list) namedHere = namedHere || named_[w];
            if (!namedHere) continue;
            for (size_t w : list)
                if (!named_[w]) touches[root(w)].insert(node);
        }
        std::vector<bool> keep(ways_.size());
        for (size_t i = 0; i < ways_.size(); ++i) {
            const WayInput& w = ways_[i];
            // For example, an unnamed residential group meeting named roads at nodes 5 and 9 has
            // meets 2 and stays. If it meets them only at node 5, it is dropped. A tertiary piece
            // meeting them at one node stays.
            const size_t meets = named_[i] ? 0 : touches[root(i)].size();
            const bool minor = w.cls == WayClass::Residential || w.cls == WayClass::Unclassified;
            keep[i] = named_[i] || w.unnamed == Unnamed::Roundabout || w.cls == WayClass::Cycleway ||
                      meets >= 2 || (meets == 1 && (!minor || w.unnamed == Unnamed::Link));
        }
        return keep;
    }

    // The named roads with an end at `node`, other than way `self`.
    std::vector<size_t> endingAt(int64_t node, size_t self) const {
        std::vector<size_t> out;
        const auto it = atNode_.find(node);
        if (it == atNode_.end()) return out;
        for (size_t w : it->second) {
            if (w == self || !named_[w] || ways_[w].unnamed == Unnamed::Link ||
                ways_[w].unnamed == Unnamed::Roundabout)
                continue;
            // Only an end counts, so a named road that passes through `node` mid-way is not
            // continued.
            if (ways_[w].nodes.front() == node || ways_[w].nodes.back() == node) out.push_back(w);
        }
        return out;
    }

    // Plain pieces take the name of the road they continue, round after round, so a run of unnamed
    // pieces carries the name along.
    void continueNames() {
        // Passes repeat until one names nothing. A piece named in a pass is also seen by later
        // pieces in that same pass.
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = 0; i < ways_.size(); ++i) {
                if (named_[i] || ways_[i].unnamed != Unnamed::Plain) continue;
                // Pieces named here are Plain and now named, so endingAt accepts them and the name
                // runs on along a chain.
                const long from = continued(i);
                if (from < 0) continue;
                ways_[i].name = ways_[static_cast<size_t>(from)].name;
                named_[i] = true;
                changed = true;
            }
        }
    }

    // The best named road of the same class ending at either end of piece `i`, or -1 when there is
    // none.
    long continued(size_t i) const {
        long best = -1;
        for (int64_t end : {ways_[i].nodes.front(), ways_[i].nodes.back()}) {
            const std::vector<size_t> there = endingAt(end, i);
            for (size_t w : there) {
                if (ways_[w].cls == ways_[i].cls && (best < 0 || moreImportant(w, static_cast<size_t>(best))))
                    best = static_cast<long>(w);
            }
        }
        return best;
    }

    bool moreImportant(size_t a, size_t b) const {
        // The class lower in enum order wins. Within a class the longer way wins, and on equal
        // length the candidate already held stays.
        if (ways_[a].cls != ways_[b].cls) return ways_[a].cls < ways_[b].cls;
        return length_[a] > length_[b];
    }

    // The most important named road through any of `nodes`, other than `self`; -1 when none.
    long mostImportantAt(const std::vector<int64_t>& nodes, size_t self) const {
        long best = -1;
        for (int64_t n : nodes) {
            const auto it = atNode_.find(n);
            if (it == atNode_.end()) continue;
            for (size_t w : it->second) {
                if (w == self || !named_[w] || ways_[w].unnamed == Unnamed::Link ||
                    ways_[w].unnamed == Unnamed::Roundabout)
                    continue;
                if (best < 0 || moreImportant(w, static_cast<size_t>(best))) best = static_cast<long>(w);
            }
        }
        return best;
    }

    std::string linkName(size_t i) const {
        const WayInput& w = ways_[i];
        // A negative `oneway` takes travel as running against the node order, so the far end is
        // then the first node.
        const int64_t far = w.oneway < 0 ? w.nodes.front() : w.nodes.back();
        const int64_t near = w.oneway < 0 ? w.nodes.back() : w.nodes.front();
        // The road at the far end is preferred; the start is only a fallback.
        long to = mostImportantAt({far}, i);
        if (to < 0) to = mostImportantAt({near}, i);
        return to < 0 ? std::string("Link road") : "Link to " + ways_[static_cast<size_t>(to)].name;
    }

    // By class and the road it leaves, so that two such pieces meeting are still told apart.
    std::string plainName(size_t i) const {
        // For example, an unclassified piece meeting a named secondary road "Hill Lane" becomes
        // "Minor road off Hill Lane".
        const long road = mostImportantAt(ways_[i].nodes, i);
        const std::string cls = className(ways_[i].cls);
        return road < 0 ? cls : cls + " off " + ways_[static_cast<size_t>(road)].name;
    }

    // A named road met at any node comes first. Otherwise the nearest Settlement within
    // kRoundaboutPlaceMiles of the roundabout's first point is used. With `<=`, a place at exactly
    // the limit counts, and of two at equal distance the later one wins.
    std::string roundaboutName(size_t i) const {
        const long road = mostImportantAt(ways_[i].nodes, i);
        if (road >= 0) return "Roundabout at " + ways_[static_cast<size_t>(road)].name;
        const PlaceInput* nearest = nullptr;
        double nearestMiles = kRoundaboutPlaceMiles;
        for (const PlaceInput& p : places_) {
            if (p.kind != PlaceInput::Kind::Settlement) continue;
            const double d = GreatCircleMiles(p.at, ways_[i].at.front());
            if (d <= nearestMiles) nearest = &p, nearestMiles = d;
        }
        return nearest ? "Roundabout at " + nearest->name : std::string("Roundabout");
    }

    // The caller's vector itself; Run replaces its contents.
    std::vector<WayInput>& ways_;
    const std::vector<PlaceInput>& places_;
    // Per way: named at the start, or named since by continueNames.
    std::vector<bool> named_;
    std::vector<double> length_;
    // Union-find parent of each way.
    std::vector<size_t> group_;
    // Node id to the ways passing through it.
    std::unordered_map<int64_t, std::vector<size_t>> atNode_;
};

}  // namespace

// A temporary Namer is run once; Run moves the kept ways out, so it must not run twice on one
// Namer.
void NameUnnamedWays(std::vector<WayInput>& ways, const std::vector<PlaceInput>& places,
                     ImportTally& leftOut) {
    Namer(ways, places).Run(leftOut);
}
