#pragma once
#include <functional>
#include <optional>
#include <string>

#include "common/problem.h"
#include "osm/import_input.h"

// Reads an OpenStreetMap extract (.osm, .osm.pbf, .osm.bz2, .osm.gz) through libosmium: cycle route
// relations first, then nodes and ways, keeping the ways of the tag table with their node positions and
// the named places. An XML extract is looked over first (CheckXmlExtract). `progress` hears the share of
// the whole reading done (0..100) after every piece read. The problem when the file cannot be read as an
// extract.
Result<ImportInput> ReadExtract(const std::string& path,
                                const std::function<void(int percent)>& progress = {});
