// Bike computer activity files (GPX, TCX): every text reads or is refused with a reason, whatever pieces
// it arrives in, and what reads has a summary of finite numbers.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "ridelog/activity_reader.h"
#include "ridelog/activity_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    const ActivityRead whole = ReadActivityText(text);
    if (!whole.ok() && whole.problem().text.empty()) fuzz::Fail("activity", "refused without a reason");
    // The same text fed in two pieces, split where its first byte says.
    ActivityParser parser;
    const size_t cut = size > 0 ? data[0] % (size + 1) : 0;
    if (parser.Feed(text.data(), cut)) parser.Feed(text.data() + cut, size - cut);
    const ActivityRead pieces = parser.Finish();
    const auto why = [](const ActivityRead& r) { return r.ok() ? std::string() : r.problem().text; };
    if (pieces.ok() != whole.ok() || why(pieces) != why(whole))
        fuzz::Fail("activity", "pieces read otherwise than the whole: " + why(pieces) + " / " + why(whole));
    if (!whole.ok()) return 0;
    if (whole.value().points.size() != pieces.value().points.size())
        fuzz::Fail("activity", "pieces give another number of points");
    const auto sum = SummariseActivity(whole.value());
    if (sum.ok()) {
        const ActivitySummary& s = sum.value();
        if (!std::isfinite(s.miles) || !std::isfinite(s.feet) || !std::isfinite(s.movingMph) || s.feet < 0 ||
            s.date.size() != 6)
            fuzz::Fail("activity", "a summary that is no ride");
    }
    return 0;
}
