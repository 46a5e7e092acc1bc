// START.LIB: the program never writes it, so only crashes, hangs and undefined behaviour count.
#include "fuzz/fuzz_support.h"
#include "roads/start_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoadDatabase db;
    ParseStartFile(fuzz::Text(data, size), db);
    return 0;
}
