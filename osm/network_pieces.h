#pragma once
#include <string>
#include <vector>

#include "osm/road_network.h"

// Pieces of the road network this far from the largest piece are another riding area, not part of it.
constexpr double kFarApartMiles = 10;

// A warning when the roads fall into pieces (joined at shared nodes) of which some lie more than
// kFarApartMiles from the largest piece, as an extract of two distant towns does: the areas and the
// plan then span the empty land between them. Empty when the network lies together.
std::string FarApartWarning(const std::vector<NetRoad>& roads);
