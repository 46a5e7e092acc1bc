// ONEWAY.LIB: a file the reader accepts must be written so that it reads back to the same text.
#include "fuzz/fuzz_support.h"
#include "roads/one_way_file.h"

namespace {

// Every entry number a road with one point, so that any number the reader takes names a road.
RoadDatabase& everyRoad() {
    static RoadDatabase db = [] {
        RoadDatabase d;
        for (int n = 1; n <= kMaxEntry; ++n) d.Road[static_cast<size_t>(n)].Pts.resize(1);
        return d;
    }();
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoadDatabase& db = everyRoad();
    if (!ParseOneWayFile(fuzz::Text(data, size), db).ok()) return 0;
    const std::string written = OneWayFileText(db);
    if (const Outcome back = ParseOneWayFile(written, db); !back.ok())
        fuzz::Fail("one_way", "the written file cannot be read: " + ProblemLineText(back.problem()));
    fuzz::SameBytes("one_way", written, OneWayFileText(db));
    return 0;
}
