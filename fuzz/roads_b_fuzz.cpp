// ROADS3b.LIB: the program never writes it, so only crashes, hangs and undefined behaviour count. Every
// entry is listed as a road, so whichever blocks the input holds go on, as at start-up, to
// densification and the area centres.
#include "fuzz/fuzz_support.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/roads_b_reader.h"

namespace {

RoadDatabase everyEntryARoad() {
    RoadDatabase db;
    AreaRecord all;
    for (int n = 1; n <= kMaxEntry; ++n) {
        db.Road[static_cast<size_t>(n)].Kind = 1;
        db.Road_List.push_back(n);
        all.Roads.push_back(n);
    }
    db.Area.push_back(all);
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RoadDatabase kEmpty = everyEntryARoad();
    RoadDatabase db = kEmpty;
    if (!ParseRoadsB(fuzz::Text(data, size), db).ok()) return 0;
    DensifyAllRoads(db);
    CalcAreaCenters(db);
    return 0;
}
