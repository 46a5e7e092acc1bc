#pragma once
#include <string>

// A synthetic county extract for the import benchmark, written with libosmium's writer: a street grid
// of named residential streets with arterials, some motorways, service roads and footways, a few cycle
// routes, about a million buildings, cafés, viewpoints, water, towns and car parks, 0.5 by 0.4 degrees
// south-east of 37 N 122 W. About 50 MB as .osm.pbf; the same file for the same arguments.
// Returns an error text, empty when the file was written.
std::string WriteSyntheticCounty(const std::string& path);

// The bounds the county lies in, for its elevation tile N37W122.
constexpr double kCountyWest = -122.0, kCountySouth = 37.0, kCountyEast = -121.5, kCountyNorth = 37.4;
