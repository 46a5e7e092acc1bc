// Listing files as the listing sheet prints them: the rider edits them freely, so any bytes must give
// lines that fit the sheet or a reason, and the kept lines must read back as themselves.
#include "common/textfile.h"
#include "fuzz/fuzz_support.h"
#include "sheets/listing_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto text = ParseListingText(fuzz::Text(data, size), &error);
    if (!text) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (text->lines.empty() || text->lines.size() > kMaxListingLines) std::abort();
    for (const std::string& line : text->lines)
        if (line.size() > kMaxListingColumns || line.find_first_of("\r\n\t") != std::string::npos)
            std::abort();
    const auto again = ParseListingText(JoinCrLf(text->lines), &error);
    if (!again || again->lines != text->lines) std::abort();
    return 0;
}
