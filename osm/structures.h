#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "osm/import_input.h"
#include "osm/tag_table.h"

// Tunnels and bridges: `tunnel` or `bridge` other than "no", `covered=yes` (a gallery is a tunnel to the
// elevation tiles), else a `layer` below the ground (tunnel) or above it (bridge).
Structure StructureOf(const TagSource& tags);

// The segments of the kept ways that lie on a bridge or in a tunnel, by their two nodes (either order),
// so they are still known once ways are merged into roads.
class StructureSegments {
  public:
    StructureSegments() = default;
    explicit StructureSegments(const std::vector<WayInput>& ways);

    Structure Between(int64_t a, int64_t b) const;
    // A segment made later between nodes of one that is known.
    void Mark(int64_t a, int64_t b, Structure s) {
        if (s != Structure::None) segments_[key(a, b)] = s;
    }
    bool Empty() const { return segments_.empty(); }

  private:
    struct Key {
        int64_t lo, hi;
        bool operator==(const Key& o) const { return lo == o.lo && hi == o.hi; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<int64_t>()(k.lo) * 0x9e3779b97f4a7c15ULL ^ std::hash<int64_t>()(k.hi);
        }
    };
    static Key key(int64_t a, int64_t b) { return a < b ? Key{a, b} : Key{b, a}; }

    std::unordered_map<Key, Structure, KeyHash> segments_;
};
