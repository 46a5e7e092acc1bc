// RWv30.INI: the lines overlay the built-in defaults. A file start-up accepts must be written so that
// it reads back, still up to date, to the same text.
#include "app/settings_file.h"
#include "fuzz/fuzz_support.h"

namespace {
// Start-up takes a settings file with fewer recognised entries as out of date and rewrites it.
constexpr int kUpToDate = 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings first;
    const IniParse read = ParseIniLines(SplitLines(fuzz::Text(data, size)), first);
    if (read.recognised < kUpToDate || !read.firstFault.ok()) return 0;
    const std::string written = IniFileText(first);

    Settings second;
    const IniParse reread = ParseIniLines(SplitLines(written), second);
    if (!reread.firstFault.ok())
        fuzz::Fail("settings", "the written file is refused: " + reread.firstFault.problem().text);
    if (reread.recognised < kUpToDate)
        fuzz::Fail("settings", "the written file counts as out of date (" +
                                   std::to_string(reread.recognised) + " entries recognised)");
    fuzz::SameBytes("settings", written, IniFileText(second));
    return 0;
}
