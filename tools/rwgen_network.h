#pragma once
// The road network of the example region: junctions on a lattice bent along the ridge, with lattice
// edges left out at random, joined into roads. Roads meet only at junctions, and never more than two
// roads share a junction, so every junction is one crossroad point on each of its two roads.
#include <vector>

#include "tools/rwgen_random.h"

struct GenNode {
    double x = 0;  // degrees west, four decimals
    double y = 0;  // degrees north, four decimals
};

struct GenNetwork {
    std::vector<GenNode> nodes;
    std::vector<std::vector<int>> roads;  // node indices in travel order, two or more each
    int ridgeColumn = 0;                  // lattice column that follows the ridge crest
    std::vector<int> column;              // lattice column of each node
};

GenNetwork BuildExampleNetwork(GenRandom& rng);
