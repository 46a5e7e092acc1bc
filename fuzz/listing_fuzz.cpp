// Listing files as the listing sheet prints them: the rider edits them freely, so any bytes must give
// lines that fit the sheet or a reason, and the kept lines must read back as themselves.
#include "common/textfile.h"
#include "fuzz/fuzz_support.h"
#include "sheets/listing_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = ParseListingText(fuzz::Text(data, size));
    if (!text.ok()) {
        if (text.problem().text.empty()) std::abort();
        return 0;
    }
    const std::vector<std::string>& lines = text.value().lines;
    if (lines.empty() || lines.size() > kMaxListingLines) std::abort();
    for (const std::string& line : lines)
        if (line.size() > kMaxListingColumns || line.find_first_of("\r\n\t") != std::string::npos)
            std::abort();
    const auto again = ParseListingText(JoinCrLf(lines));
    if (!again.ok() || again.value().lines != lines) std::abort();
    return 0;
}
