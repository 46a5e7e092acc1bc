// ROADS3a.LIB: the program never writes it, so only crashes, hangs and undefined behaviour count.
// A sound file goes on to the area centres, as at start-up.
#include "fuzz/fuzz_support.h"
#include "roads/area_centers.h"
#include "roads/roads_a_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoadDatabase db;
    if (!ParseRoadsA(fuzz::Text(data, size), db).ok()) return 0;
    CalcAreaCenters(db);
    return 0;
}
