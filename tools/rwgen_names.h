#pragma once
// Invented but plausible names for the example region's roads.
#include <set>
#include <string>

#include "tools/rwgen_random.h"

// What kind of country a road runs through; it picks the road's suffix ("Grade", "Avenue", ...).
enum class RoadCountry { Coast, Climb, Ridge, Foothills, Valley };

// A new road name of at most 25 characters, different from every name in `used` (which it joins).
std::string NewRoadName(RoadCountry country, GenRandom& rng, std::set<std::string>& used);
