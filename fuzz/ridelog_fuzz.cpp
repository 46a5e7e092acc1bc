// RIDELOG<n>.LIB: every file reads; one whose rides can all be written must be written so that it reads
// back to the same text.
#include "fuzz/fuzz_support.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const RideLogParse first = ParseRideLogLines(SplitLines(fuzz::Text(data, size)));
    for (const Ride& r : first.rides)
        if (Pace_Code(r).size() != 3) fuzz::Fail("ridelog", "a pace code not three characters long");
    if (!first.notes.empty()) return 0;
    const std::string written = RideLogFileText("Ann", first.rides);
    const RideLogParse second = ParseRideLogLines(SplitLines(written));
    if (!second.notes.empty())
        fuzz::Fail("ridelog", "the written file has a ride that cannot be written: line " +
                                  std::to_string(second.notes[0].line) + ": " + second.notes[0].text);
    fuzz::SameBytes("ridelog", written, RideLogFileText("Ann", second.rides));
    return 0;
}
