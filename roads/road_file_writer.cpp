/*
 * Builds the text of ROADS3a.LIB, ROADS3b.LIB and START.LIB from a RoadDatabase. Each function
 * gathers its lines in a vector and joins them with JoinCrLf. The column widths match what the
 * readers expect: for example, the area count falls in columns 25 to 27, and the kind digit in
 * column 6.
 */
#include "roads/road_file_writer.h"

#include <vector>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/textfile.h"

namespace {

constexpr int kNumbersPerLine = 16;

// Each area line holds the name padded to 24 columns and then its road count. The numbers follow
// 16 to a line, and the last partial line is flushed by the size test. An area with no roads
// writes no number lines.
void appendAreas(const RoadDatabase& db, std::vector<std::string>& out) {
    for (const AreaRecord& area : db.Area) {
        out.push_back(PadRight(area.Name, 24) + Ffix(static_cast<double>(area.Roads.size()), "I3"));
        std::string numbers;
        for (size_t i = 0; i < area.Roads.size(); ++i) {
            numbers += Ffix(area.Roads[i], "I5");
            if ((i + 1) % kNumbersPerLine == 0 || i + 1 == area.Roads.size()) {
                out.push_back(numbers);
                numbers.clear();
            }
        }
    }
}

// Shape points (Id 0) write 14 blanks where ",Dist,Elev" would stand, since the comma and 6
// columns plus the comma and 6 columns make 14. This keeps Y and X in the same columns on every
// line.
std::string pointLine(const Road_Point& p) {
    std::string line = Ffix(p.Id, "I10");
    if (p.Id != 0)
        line += "," + Ffix(p.Dist, "F6.2") + "," + Ffix(p.Elev, "F6.0");
    else
        line += std::string(14, ' ');
    return line + "," + Ffix(p.Y, "F7.4") + "," + Ffix(p.X, "F8.4");
}

}  // namespace

std::string RoadsAText(const RoadDatabase& db) {
    std::vector<std::string> out;
    appendAreas(db, out);
    out.push_back(std::string(51, '*'));
    for (int n : db.Road_List) {
        const RoadEntry& e = db.Road[static_cast<size_t>(n)];
        // The kind is written as a width-2 field after the 4-column number, which puts a one-digit
        // kind in column 6.
        out.push_back(Ffix(n, "I4") + Ffix(e.Kind, "I2") + " " + PadRight(e.Name, 25));
    }
    out.push_back(std::string(49, '*'));
    out.push_back(Ffix(db.XYFACTOR, "F5.3") + " = XYFACTOR");
    out.push_back(Ffix(db.XMAP_SCALE, "F5.3") + " = XMAP_SCALE");
    out.push_back(std::string(49, '*'));
    return JoinCrLf(out);
}

std::string RoadsBText(const RoadDatabase& db) {
    std::vector<std::string> out;
    for (int n : db.Road_List) {
        const RoadEntry& e = db.Road[static_cast<size_t>(n)];
        std::vector<std::string> points;
        for (const Road_Point& p : e.Pts)
            if (p.Id >= 0) points.push_back(pointLine(p));
        if (points.empty()) continue;
        out.push_back(Ffix(n, "I4") + "," + Ffix(static_cast<double>(points.size()), "I3") +
                      (e.Locked == 1 ? " * " : "   ") + PadRight(e.Name, 25));
        out.insert(out.end(), points.begin(), points.end());
    }
    return JoinCrLf(out);
}

std::string StartFileText(const RoadDatabase& db) {
    std::vector<std::string> out;
    for (const StartLocationRecord& s : db.Start_Location) out.push_back(PadRight(s.Code, 3) + "  " + s.Name);
    return JoinCrLf(out);
}
