#pragma once
#include <cstdint>
#include <vector>

#include "osm/import_input.h"

// Dual carriageways mapped as two one-way ways of the same name, side by side in opposite directions,
// become one two-way road where they run together: one side's geometry is kept and opened to both
// directions, the other side is dropped, and the ways that met the dropped side are moved onto the kept
// one (at its nearest node, or at a node made on it). Where the two sides part (at a junction, round a
// building) they stay two one-way roads. `madeNode` gives ids for made nodes and counts down. Returns
// how many one-way stretches were dropped.
long JoinCarriageways(std::vector<WayInput>& ways, int64_t& madeNode);
