#pragma once
#include <string>

// The example region's map: GIF tiles at levels 2..5 and the region's own overview picture under the
// region table's tile directory, the regions' overview pictures and the map cursors (ICO), all in
// `outDir`. The roads come from `dataDir` (the example region's road files); terrain, water and towns
// from the terrain model that laid those roads out. Deterministic.
bool GenMaps(const std::string& dataDir, const std::string& outDir, std::string& error);
