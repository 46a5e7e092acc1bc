/*
 * Decides from a way's tags whether it is a tunnel or a bridge. It also indexes every segment of
 * such ways by its two node ids, in either order, so later code can ask for the structure between
 * any two adjacent nodes.
 */
#include "osm/structures.h"

#include <cstdlib>
#include <cstring>

namespace {

// Any non-empty value other than "no" counts, so "yes" and "viaduct" both mark a structure.
bool present(const char* value) {
    return value && *value && std::strcmp(value, "no") != 0;
}

}  // namespace

Structure StructureOf(const TagSource& tags) {
    // Tunnel is tested before bridge, so a way tagged as both is treated as a tunnel.
    if (present(tags.Get("tunnel"))) return Structure::Tunnel;
    if (present(tags.Get("bridge"))) return Structure::Bridge;
    const char* covered = tags.Get("covered");
    if (covered && std::strcmp(covered, "yes") == 0) return Structure::Tunnel;
    const char* layer = tags.Get("layer");
    if (!layer) return Structure::None;
    // A malformed layer ("1;2", "ground") reads as its leading number, or as the ground.
    const long level = std::strtol(layer, nullptr, 10);
    return level < 0 ? Structure::Tunnel : level > 0 ? Structure::Bridge : Structure::None;
}

StructureSegments::StructureSegments(const std::vector<WayInput>& ways) {
    for (const WayInput& w : ways) {
        if (w.structure == Structure::None) continue;
        // A segment shared by two structure ways keeps the structure of the later way in `ways`.
        for (size_t i = 1; i < w.nodes.size(); ++i) segments_[key(w.nodes[i - 1], w.nodes[i])] = w.structure;
    }
}

Structure StructureSegments::Between(int64_t a, int64_t b) const {
    if (segments_.empty()) return Structure::None;
    const auto it = segments_.find(key(a, b));
    return it == segments_.end() ? Structure::None : it->second;
}
