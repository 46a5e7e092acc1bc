/*
 * Turns the bytes of a listing file the rider has edited into printable lines plus notes on
 * whatever looks wrong. ParseListingText refuses only binary or empty input. Each other line is
 * made printable, cut to kMaxListingColumns, checked for a turn from the fifth line on, and kept
 * until kMaxListingLines lines are held. ReadListingFile reads the whole file first and puts the
 * file's path before either reason.
 */
#include "sheets/listing_read.h"

#include <algorithm>

#include "common/file_read.h"
#include "common/numtext.h"
#include "common/utf8_text.h"

namespace {

// A NUL byte alone marks the bytes as binary.
bool LooksBinary(const std::string& bytes) {
    if (bytes.find('\0') != std::string::npos) return true;
    // Otherwise the bytes count as binary when control bytes other than CR, LF, tab and form feed
    // are more than a tenth of them: 11 control bytes in 100 gives 110 > 100.
    const auto control = std::count_if(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\r' && c != '\n' && c != '\t' && c != '\f';
    });
    return control * 10 > static_cast<long>(bytes.size());
}

std::string Printable(const std::string& line) {
    // The bytes of multi-byte UTF-8 characters are all 128 or above, so the loop below blanks only
    // single control bytes and DEL. A tab becomes one blank.
    std::string out = ValidUtf8(line);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return out;
}

// Cut at a character boundary at or before `columns` bytes.
std::string CutTo(const std::string& line, size_t columns) {
    return TrimRight(PadRightUtf8(line, columns));
}

// The turn fields accepted without a note: the blank field, the letters of the legend and END.
const char* const kKnownTurns[] = {"", "R", "L", "X", "U", "S", "END"};

// Turn lines carry their turn in columns 11-16 after the distances; other lines are free text.
void CheckTurn(const std::string& line, size_t number, bool& sawEnd, std::vector<std::string>& notes) {
    // Lines shorter than 11 bytes, or with blank first ten columns, are free text and get no
    // check.
    if (line.size() < 11 || Trim(Columns(line, 1, 10)).empty()) return;
    const std::string total = Trim(Columns(line, 5, 10));
    // Only a total made of digits with a point marks a turn line: "   3.7" qualifies, while "12"
    // or "3,7" returns without a note.
    const bool decimal =
        total.find('.') != std::string::npos && total.find_first_not_of("0123456789.") == std::string::npos;
    if (!decimal) return;
    const std::string turn = Trim(Columns(line, 11, 16));
    if (turn == "END") sawEnd = true;
    if (std::find(std::begin(kKnownTurns), std::end(kKnownTurns), turn) == std::end(kKnownTurns))
        notes.push_back("Line " + std::to_string(number) + " has an unknown turn \"" + turn + "\".");
}

}  // namespace

Result<ListingText> ParseListingText(const std::string& bytes) {
    if (LooksBinary(bytes)) return Problem{"", 0, "is not a text file"};
    ListingText out;
    bool sawEnd = false, cut = false;
    for (const std::string& raw : SplitLines(bytes)) {
        // The note is added only when a line beyond the limit exists. The loop stops there.
        if (out.lines.size() == kMaxListingLines) {
            out.notes.push_back("Only the first " + std::to_string(kMaxListingLines) + " lines are printed.");
            break;
        }
        std::string line = Printable(raw);
        if (line.size() > kMaxListingColumns) {
            // Only the first over-long line is named; `cut` keeps later cut lines from adding more
            // notes.
            if (!cut)
                out.notes.push_back("Line " + std::to_string(out.lines.size() + 1) +
                                    " and others longer than " + std::to_string(kMaxListingColumns) +
                                    " characters are cut.");
            cut = true;
            line = CutTo(line, kMaxListingColumns);
        }
        // The first four lines are never checked for a turn; the number passed is the 1-based
        // number this line is about to get.
        if (out.lines.size() >= 4) CheckTurn(line, out.lines.size() + 1, sawEnd, out.notes);
        out.lines.push_back(line);
    }
    while (!out.lines.empty() && Trim(out.lines.back()).empty()) out.lines.pop_back();
    if (out.lines.empty()) return Problem{"", 0, "is empty"};
    if (!sawEnd) out.notes.push_back("There is no END line: the listing may stop short of the finish.");
    return out;
}

Result<ListingText> ReadListingFile(const std::string& path) {
    ReadFailure why;
    const auto bytes = ReadWholeFile(path, &why);
    // The problem joins the path and the reason, e.g. "The listing file a.txt is empty."
    if (!bytes) return Problem{path, 0, "The listing file " + path + " " + why.what + "."};
    auto text = ParseListingText(*bytes);
    if (!text.ok()) return Problem{path, 0, "The listing file " + path + " " + text.problem().text + "."};
    return text;
}
