/*
 * Fills the start-location table from START.LIB, one location per non-blank line.
 */
#include "roads/start_file_reader.h"

#include <string>

#include "common/numtext.h"
#include "roads/text_fields.h"

Outcome ParseStartFile(std::string_view text, RoadDatabase& db) {
    db.Start_Location.clear();
    LineCursor cur(text);
    std::string_view line;
    while (cur.Next(line)) {
        if (IsBlankLine(line)) continue;
        // The limit is tested before a location is added, so a line after kMaxStartLocations
        // locations empties the table and fails.
        if (db.Start_Count() == kMaxStartLocations) {
            db.Start_Location.clear();
            return Problem{"START.LIB", cur.Number(),
                           "more than " + Digits(kMaxStartLocations) + " start locations"};
        }
        StartLocationRecord loc;
        loc.Code = PadRight(line, 3);
        // Columns 4 and 5 are skipped, and a line of 5 characters or fewer gets an empty name.
        loc.Name = line.size() > 5 ? std::string(line.substr(5)) : std::string();
        db.Start_Location.push_back(std::move(loc));
    }
    return {};
}
