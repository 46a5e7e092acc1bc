#include "roads/roads_b_reader.h"

#include <cmath>
#include <string>

#include "common/numtext.h"
#include "roads/text_fields.h"

namespace {

constexpr const char* kFile = "ROADS3b.LIB";
// Ids a stored point may carry: 0 shape point up to the highest entry number.
constexpr long kMaxPointId = kMaxEntry;
constexpr float kMaxDegrees = 360;

Problem problem(int line, std::string what) {
    return {kFile, line, std::move(what)};
}

struct BlockHeader {
    int road = 0;
    int count = 0;
    bool locked = false;
};

Outcome readHeader(std::string_view line, int lineNo, BlockHeader& h) {
    const auto road = LeadingNumber(Columns(line, 1, 4));
    if (!road) return problem(lineNo, "the road number (columns 1 to 4) of a block is missing");
    const long n = CInt(*road);
    if (n < 1 || n > kMaxEntry) return problem(lineNo, "road number " + Digits(n) + " is outside 1..2000");
    const auto count = LeadingNumber(Columns(line, 6, 8));
    if (!count) return problem(lineNo, "road " + Digits(n) + ": the point count (columns 6 to 8) is missing");
    const long c = CInt(*count);
    if (c < 0 || c > kMaxRoadPoints)
        return problem(lineNo, "road " + Digits(n) + " has " + Digits(c) + " points; a road holds 0 to " +
                                   Digits(kMaxRoadPoints));
    h = {static_cast<int>(n), static_cast<int>(c), line.size() >= 10 && line[9] == '*'};
    return {};
}

// The common point line in one pass, read straight from the text with its line end: every field plain
// decimal text of at most 15 digits, a whole Id and a position within range. Anything else, errors
// included, is left to readPoint on the line as split. Fields are scanned as FieldCursor::NextNumber
// scans them, so both give the same bits.

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// One plain field at s[at]: blanks before it, the separator after it. False when the field is not plain.
bool plainField(const char* s, size_t len, size_t& at, double& value, int& decimals) {
    size_t i = at;  // a local: a store through a reference could alias the text and stall the loop
    while (i < len && IsBlankChar(s[i])) ++i;
    const DecimalScan d = ScanDecimal(s, i, len);
    if (!d.Exact()) return false;
    i = d.end;
    if (i < len && s[i] != ',' && !IsBlankChar(s[i]) && !isLineEnd(s[i])) return false;
    at = SkipSeparator(s, i, len);
    decimals = d.decimals;
    value = d.Value();
    return true;
}

// The bytes of the first line of `text` with its end when it is a common point line, 0 otherwise.
size_t fastPoint(std::string_view text, Road_Point& pt) {
    const char* s = text.data();
    const size_t len = text.size();
    size_t i = 0;
    // Id first: a whole number, and with it how many fields follow. One call site keeps the field
    // reading inline.
    double v[5] = {};
    int count = 1;
    for (int k = 0; k < count; ++k) {
        int decimals = 0;
        if (!plainField(s, len, i, v[k], decimals)) return 0;
        if (k == 0) {
            if (decimals != 0 || v[0] < 0 || v[0] > kMaxPointId) return 0;
            count = v[0] > 0 ? 5 : 3;
        }
    }
    const double id = v[0];
    const bool surveyed = id > 0;
    while (i < len && IsBlankChar(s[i])) ++i;
    if (i < len) {
        // The line ends here, as the line splitter ends it: CR LF, LF or a lone CR.
        if (!isLineEnd(s[i])) return 0;
        i += s[i] == '\r' && i + 1 < len && s[i + 1] == '\n' ? 2 : 1;
    }
    const float y = static_cast<float>(v[count - 2]);
    const float x = static_cast<float>(v[count - 1]);
    if (std::fabs(x) > kMaxDegrees || std::fabs(y) > kMaxDegrees) return 0;
    pt.Id = static_cast<int16_t>(id);
    if (surveyed) {
        pt.Dist = static_cast<float>(v[1]);
        pt.Elev = static_cast<float>(v[2]);
    }
    pt.Y = y;
    pt.X = x;
    return i;
}

// One point line: Id, then Dist and Elev when Id > 0, then Y and X.
std::optional<std::string> readPoint(std::string_view line, Road_Point& pt) {
    constexpr int kMostFields = 5;
    double v[kMostFields] = {};
    std::string_view text[kMostFields];
    bool bad[kMostFields] = {};  // the field is not a number
    int found = 0;
    FieldCursor fields(line);
    std::string_view field;
    double extra = 0;
    while (true) {
        const auto kind = fields.NextNumber(found < kMostFields ? v[found] : extra, field);
        if (kind == FieldCursor::Kind::None) break;
        if (found < kMostFields) {
            text[found] = field;
            bad[found] = kind == FieldCursor::Kind::NotNumber;
        }
        ++found;
    }
    if (found == 0) return std::string("the line is empty");
    if (bad[0]) return "Id '" + std::string(text[0]) + "' is not a number";
    const long n = CInt(v[0]);
    if (n < 0 || n > kMaxPointId) return "Id " + Digits(n) + " is outside 0.." + Digits(kMaxPointId);
    const int expected = n > 0 ? 5 : 3;
    if (found != expected)
        return std::string(n > 0 ? "expected Id, Dist, Elev, Y and X" : "expected Id, Y and X") +
               " but found " + Digits(found) + " fields";
    pt.Id = static_cast<int16_t>(n);
    float* const withSurvey[] = {&pt.Dist, &pt.Elev, &pt.Y, &pt.X};
    float* const positionOnly[] = {&pt.Y, &pt.X};
    float* const* targets = n > 0 ? withSurvey : positionOnly;
    for (int i = 1; i < expected; ++i) {
        if (bad[i] || !ToSingle(v[i], *targets[i - 1]))
            return "'" + std::string(text[i]) + "' is not a number in range";
    }
    // Map coordinates are degrees; anything further out is a typing slip, and would overflow the grid
    // arithmetic of densification.
    if (std::fabs(pt.X) > kMaxDegrees || std::fabs(pt.Y) > kMaxDegrees)
        return "the position " + Trim(Str(pt.Y)) + ", " + Trim(Str(pt.X)) + " is outside -360..360 degrees";
    return std::nullopt;
}

Outcome readBlock(LineCursor& cur, const BlockHeader& h, RoadDatabase& db) {
    RoadEntry& road = db.Road[static_cast<size_t>(h.road)];
    road.Locked = h.locked ? 1 : 0;
    // Each point is read into its place: a point built aside and copied in costs as much as reading it.
    road.Pts.assign(static_cast<size_t>(h.count), Road_Point{});
    std::string_view line;
    for (int i = 1; i <= h.count; ++i) {
        Road_Point& pt = road.Pts[static_cast<size_t>(i - 1)];
        if (const size_t bytes = fastPoint(cur.Rest(), pt)) {
            cur.SkipLine(bytes);
            continue;
        }
        // A block cut short keeps the points read before the fault.
        const auto cutShort = [&] { road.Pts.resize(static_cast<size_t>(i - 1)); };
        if (!cur.Next(line)) {
            cutShort();
            return problem(cur.Number() + 1, "road " + Digits(h.road) + " lists " + Digits(h.count) +
                                                 " points but the file ends after " + Digits(i - 1) +
                                                 " of them");
        }
        if (auto what = readPoint(line, pt)) {
            cutShort();
            return problem(cur.Number(), "point " + Digits(i) + " of road " + Digits(h.road) + ": " + *what);
        }
    }
    return {};
}

}  // namespace

Outcome ParseRoadsB(std::string_view text, RoadDatabase& db) {
    LineCursor cur(text);
    std::string_view line;
    while (cur.Next(line)) {
        if (IsBlankLine(line)) continue;
        BlockHeader h;
        if (Outcome p = readHeader(line, cur.Number(), h); !p.ok()) return p;
        if (Outcome p = readBlock(cur, h, db); !p.ok()) return p;
    }
    return {};
}
