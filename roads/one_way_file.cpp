/*
 * Reads and writes the list of one-way roads. ParseOneWayFile walks the text line by line, passes
 * over blank and '#' lines, and has parseLine check each remaining line against the roads already
 * in the database before adding it to db.One_Way.Road. The first bad line, or a road given twice,
 * empties the map and returns a problem carrying that line's number. OneWayFileText writes the map
 * back out below two head lines that start with '#', so the parser passes over them.
 */
#include "roads/one_way_file.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "roads/text_fields.h"

namespace {

constexpr const char* kForward = "forward";
constexpr const char* kBackward = "backward";

// Only `a` is lowercased, so `b` must already be lowercase, as kForward and kBackward are.
// "FORWARD" matches, while "forwards" fails on length before any letter is compared.
bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// Only a '#' after leading blanks or tabs makes a comment. An all-blank line returns false here
// and is caught by IsBlankLine instead.
bool isComment(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// One road line: entry number and direction; the reason when the line is not one.
std::optional<std::string> parseLine(std::string_view line, const RoadDatabase& db, int& road, OneWay& way) {
    FieldCursor fields(line);
    std::string_view number, direction, extra;
    fields.Next(number);
    double value = 0;
    // Compared as a double first: a huge or fractional value must not reach the int conversion.
    if (!ParseNumber(number, value) || !(value >= 1 && value <= kMaxEntry) || value != std::floor(value))
        return "\"" + std::string(number) + "\" is no entry number (1 to " + Digits(kMaxEntry) + ")";
    // The checks above limit the value to whole numbers from 1 to kMaxEntry, so this conversion
    // keeps it exactly.
    road = static_cast<int>(value);
    // This check is why the roads must be read first: an entry with no points yet fails here.
    if (!db.HasPoints(road)) return "entry " + Digits(road) + " is no road with points";
    if (!fields.Next(direction)) return "road " + Digits(road) + " has no direction (forward or backward)";
    if (sameWord(direction, kForward))
        way = OneWay::Forward;
    else if (sameWord(direction, kBackward))
        way = OneWay::Backward;
    else
        return "\"" + std::string(direction) + "\" is no direction (forward or backward)";
    // A third field fails the line, as in "12 forward x".
    if (fields.Next(extra)) return "\"" + std::string(extra) + "\" follows the direction";
    return std::nullopt;
}

}  // namespace

Outcome ParseOneWayFile(std::string_view text, RoadDatabase& db) {
    // The map is cleared first, so nothing from an earlier read survives into this one.
    db.One_Way.Road.clear();
    LineCursor cur(text);
    std::string_view line;
    while (cur.Next(line)) {
        if (IsBlankLine(line) || isComment(line)) continue;
        int road = 0;
        OneWay way = OneWay::Forward;
        std::optional<std::string> why = parseLine(line, db, road, way);
        // emplace reports false when the road is already a key. The first direction stays in the
        // map, but the whole map is cleared just below anyway.
        if (!why && !db.One_Way.Road.emplace(road, way).second)
            why = "road " + Digits(road) + " is listed twice";
        if (why) {
            db.One_Way.Road.clear();
            return Problem{kOneWayFileName, cur.Number(), *why};
        }
    }
    return {};
}

std::string OneWayFileText(const RoadDatabase& db) {
    std::vector<std::string> lines = {
        "# ONEWAY.LIB: the roads that may be ridden one way only; any other road both ways.",
        "# Road number, then forward (from its first point to its last, as in ROADS3b.LIB) or backward.",
    };
    // Lines come out in the map's iteration order, each a width-5 number, a blank and the
    // direction word.
    for (const auto& [road, way] : db.One_Way.Road)
        lines.push_back(Ffix(road, "I5") + " " + (way == OneWay::Forward ? kForward : kBackward));
    return JoinCrLf(lines);
}
