/*
 * Parses ROADS3a.LIB in three sections, read in order through one LineCursor: areas up to a line
 * of asterisks, entries up to a second such line, then the XYFACTOR and XMAP_SCALE lines. Each
 * reader stops at the first fault and returns it with a 1-based line number. When the text runs
 * out, the number given is one past the last line, the line that was expected. ParseRoadsA clears
 * the areas and Road_List before reading, and writes each entry's kind and name into db.Road under
 * its number.
 */
#include "roads/roads_a_reader.h"

#include <string>

#include "common/numtext.h"
#include "roads/text_fields.h"

namespace {

constexpr const char* kFile = "ROADS3a.LIB";

// The problem names the bare file; readOne replaces it with the full path.
Problem problem(int line, std::string what) {
    return {kFile, line, std::move(what)};
}

std::string quoted(std::string_view text) {
    return "'" + Trim(text) + "'";
}

std::string areaLabel(const AreaRecord& area) {
    return "area " + quoted(area.Name);
}

// Road numbers of an area: a stream of integers over as many lines as it takes.
Outcome readAreaRoads(LineCursor& cur, long count, AreaRecord& area) {
    std::string_view line;
    // Numbers may wrap over any number of lines; the loop ends once `count` numbers are held.
    while (static_cast<long>(area.Roads.size()) < count) {
        if (!cur.Next(line))
            return problem(cur.Number() + 1, areaLabel(area) + " lists " + Digits(count) +
                                                 " roads but the file ends after " +
                                                 Digits(static_cast<long>(area.Roads.size())) + " of them");
        if (StartsWithStars(line))
            return problem(cur.Number(), areaLabel(area) + " lists " + Digits(count) +
                                             " roads but the line of asterisks comes after " +
                                             Digits(static_cast<long>(area.Roads.size())) + " of them");
        FieldCursor fields(line);
        std::string_view field;
        while (fields.Next(field)) {
            // This is checked before each further field is read. With a count of 3, the line "1 2
            // 3 4" fails at its fourth field.
            if (static_cast<long>(area.Roads.size()) == count)
                return problem(cur.Number(),
                               areaLabel(area) + " has more road numbers than its count of " + Digits(count));
            double value = 0;
            if (!ParseNumber(field, value))
                return problem(cur.Number(),
                               areaLabel(area) + ": road number " + quoted(field) + " is not a number");
            // The value goes through CInt before the range check, so the check applies to the
            // whole number that will be stored.
            const long n = CInt(value);
            if (n < 1 || n > kMaxEntry)
                return problem(cur.Number(), areaLabel(area) + ": road number " + Digits(n) +
                                                 " is outside 1.." + Digits(kMaxEntry));
            area.Roads.push_back(static_cast<int>(n));
        }
    }
    return {};
}

Outcome readAreas(LineCursor& cur, RoadDatabase& db) {
    std::string_view line;
    while (true) {
        if (!cur.Next(line))
            return problem(cur.Number() + 1,
                           "the file ends before the line of asterisks that closes the areas");
        if (StartsWithStars(line)) return {};
        AreaRecord area;
        // The first 24 columns are the name, padded if the line is shorter.
        area.Name = PadRight(line, 24);
        const auto count = LeadingNumber(Columns(line, 25, 27));
        if (!count) return problem(cur.Number(), "the road count of an area (columns 25 to 27) is missing");
        const long n = CInt(*count);
        // A count of 0 is allowed and reads no number lines; only a negative count fails.
        if (n < 0) return problem(cur.Number(), areaLabel(area) + " has a negative road count");
        // The reserve comes after the sign check, so a negative count never reaches the size_t
        // cast.
        area.Roads.reserve(static_cast<size_t>(n));
        if (Outcome p = readAreaRoads(cur, n, area); !p.ok()) return p;
        db.Area.push_back(std::move(area));
    }
}

Outcome readEntry(std::string_view line, int lineNo, RoadDatabase& db) {
    const auto number = LeadingNumber(Columns(line, 1, 4));
    if (!number) return problem(lineNo, "the entry number (columns 1 to 4) is missing");
    const long n = CInt(*number);
    if (n < 1 || n > kMaxEntry)
        return problem(lineNo, "entry number " + Digits(n) + " is outside 1.." + Digits(kMaxEntry));
    // The kind is one digit in column 6 (index 5). A line of 5 characters or fewer fails here.
    if (line.size() < 6 || line[5] < '0' || line[5] > '9')
        return problem(lineNo, "entry " + Digits(n) + ": the kind in column 6 is not a digit");
    // The limit is tested before the entry is stored. Once Road_Count reaches kMaxEntry, any
    // further entry line fails.
    if (db.Road_Count() == kMaxEntry) return problem(lineNo, "more than " + Digits(kMaxEntry) + " entries");
    RoadEntry& entry = db.Road[static_cast<size_t>(n)];
    entry.Kind = static_cast<int16_t>(line[5] - '0');
    entry.Name = PadRight(Columns(line, 8, 32), 25);
    db.Road_List.push_back(static_cast<int>(n));
    return {};
}

Outcome readEntries(LineCursor& cur, RoadDatabase& db) {
    std::string_view line;
    while (true) {
        if (!cur.Next(line))
            return problem(cur.Number() + 1,
                           "the file ends before the line of asterisks that closes the entries");
        if (StartsWithStars(line)) return {};
        if (Outcome p = readEntry(line, cur.Number(), db); !p.ok()) return p;
    }
}

Outcome readScale(LineCursor& cur, const char* name, float& value) {
    std::string_view line;
    if (!cur.Next(line))
        return problem(cur.Number() + 1, std::string("the file ends before the ") + name + " line");
    // The number is read from the start of the whole line, as in a line reading "1.000 =
    // XYFACTOR".
    const auto number = LeadingNumber(line);
    if (!number) return problem(cur.Number(), std::string(name) + " is not a number");
    // ToSingle refuses values that are not finite or that lie beyond the float range.
    if (!ToSingle(*number, value)) return problem(cur.Number(), std::string(name) + " is out of range");
    return {};
}

}  // namespace

Outcome ParseRoadsA(std::string_view text, RoadDatabase& db) {
    db.Area.clear();
    db.Road_List.clear();
    LineCursor cur(text);
    if (Outcome p = readAreas(cur, db); !p.ok()) return p;
    if (Outcome p = readEntries(cur, db); !p.ok()) return p;
    if (Outcome p = readScale(cur, "XYFACTOR", db.XYFACTOR); !p.ok()) return p;
    // A zero XYFACTOR is replaced by 1.
    if (db.XYFACTOR == 0) db.XYFACTOR = 1;
    // The closing line of asterisks carries nothing; a file that ends without it loses nothing.
    return readScale(cur, "XMAP_SCALE", db.XMAP_SCALE);
}
