/*
 * Converts between ride log file lines and Ride records in fixed columns. ReadRideLine takes each
 * field from its columns, and RideFileLine writes the fields back with Ffix codes, leaving one
 * blank column ahead of every number. ParseRideLogLines reads each line after the header and asks
 * RideWriteProblem, then ChangeOnWriteBack, whether writing that ride back would fail or give a
 * different line, so the reader and the writer must keep the same column layout. RideLogFileText
 * and NewRideLogFileText build whole files with CR LF line ends.
 */
#include "ridelog/ridelog_file.h"

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/textfile.h"

std::string RideLogFileName(int n) {
    return "RIDELOG" + Digits(n) + ".LIB";
}
std::string RideLogBackupName(int n) {
    return "RIDELOG" + Digits(n) + ".BAK";
}

namespace {

// One number column: its Ffix code and the columns it is read back from.
struct NumberField {
    const char* name;
    const char* code;
    // first is one past the field's blank column: miles is written in columns 9-14 by F6.1 and
    // read back from 10-14.
    size_t first, last;  // columns read back (1-based); the column before them is left blank
};

const NumberField kMiles{"distance", "F6.1", 10, 14};
const NumberField kFeet{"climbing", "F7.0", 16, 21};
const NumberField kSpeed{"speed", "F5.1", 23, 26};

// The reader skips a field's first column, so a value fits only when that column stays blank.
bool Fits(const std::string& text, const NumberField& f) {
    return static_cast<int>(text.size()) == FieldWidth(f.code) && text[0] == ' ';
}

// Any other width is replaced by stars of the code's width, so later columns stay in place; such a
// value never passes Fits, so RideWriteProblem refuses that ride.
std::string Field(float value, const NumberField& f) {
    const std::string text = Ffix(value, f.code);
    if (static_cast<int>(text.size()) == FieldWidth(f.code)) return text;
    return std::string(static_cast<size_t>(FieldWidth(f.code)), '*');
}

std::optional<std::string> FieldProblem(float value, const NumberField& f) {
    if (Fits(Ffix(value, f.code), f)) return std::nullopt;
    return std::string("the ") + f.name + " " + Trim(Ffix(value, "F10.1")) + " is too wide for its columns";
}

// Why a line that reads without a problem would still be written back otherwise; nothing when the
// writer gives the same line.
std::optional<std::string> ChangeOnWriteBack(const std::string& line, const Ride& ride) {
    const std::string written = RideFileLine(ride);
    if (written == line) return std::nullopt;
    if (Trim(line).empty()) return std::string("a blank line, which would be written as a ride of 0 miles");
    // The blank columns 7 and 27 hold something when a date of other than six characters has moved
    // the line's fields.
    const bool shifted = (line.size() > 6 && line[6] != ' ') || (line.size() > 26 && line[26] != ' ');
    for (const NumberField& f : {kMiles, kFeet, kSpeed}) {
        // was is the whole field, blank column included, and becomes is the same columns of the
        // written line (columns 9-14 for miles). A non-blank first column was skipped by the
        // reader, so "1123.4" reads as 123.4 and is written as " 123.4".
        const std::string was = Columns(line, f.first - 1, f.last);
        const std::string becomes = written.substr(f.first - 2, f.last - f.first + 2);
        if (!shifted && was.size() == becomes.size() && was[0] != ' ' && Trim(was) != Trim(becomes))
            return std::string("the ") + f.name + " \"" + Trim(was) + "\" would be written as " +
                   Trim(becomes);
    }
    return std::string(shifted ? "fields out of their columns (a date of other than six characters?)"
                               : "a line the writer would change") +
           "; it would be written as \"" + (written.size() > 60 ? written.substr(0, 57) + "..." : written) +
           "\"";
}

}  // namespace

Ride ReadRideLine(const std::string& line) {
    Ride r;
    r.Date = PadRight(Columns(line, 1, 6), 6);
    // PadRight keeps Date 6 and Bike 1 characters wide even for short or empty lines, as
    // RideWriteProblem's width check needs; columns 7 and 27 are never read.
    r.Bike = PadRight(Columns(line, 8, 8), 1);
    r.Miles = static_cast<float>(Val(Columns(line, kMiles.first, kMiles.last)));
    r.Feet = static_cast<float>(Val(Columns(line, kFeet.first, kFeet.last)));
    r.Speed = static_cast<float>(Val(Columns(line, kSpeed.first, kSpeed.last)));
    r.Desc = line.size() > 27 ? line.substr(27) : std::string();
    return r;
}

RideLogParse ParseRideLogLines(const std::vector<std::string>& lines) {
    RideLogParse out;
    for (size_t i = 1; i < lines.size(); ++i) {
        // The limit is checked before each push, so full is set only when a line remains after
        // kMaxRides rides.
        if (static_cast<int>(out.rides.size()) == kMaxRides) {
            out.full = true;
            break;
        }
        out.rides.push_back(ReadRideLine(lines[i]));
        if (auto why = RideWriteProblem(out.rides.back()))
            out.notes.push_back({"", static_cast<int>(i) + 1, *why});
        else if (auto change = ChangeOnWriteBack(lines[i], out.rides.back()))
            out.notes.push_back({"", static_cast<int>(i) + 1, *change});
    }
    return out;
}

std::optional<std::string> RideWriteProblem(const Ride& ride) {
    // Only the first problem found is returned, checked in this order: miles, feet, speed, line
    // breaks, widths.
    for (const auto& [value, field] :
         {std::pair{ride.Miles, kMiles}, {ride.Feet, kFeet}, {ride.Speed, kSpeed}})
        if (auto why = FieldProblem(value, field)) return why;
    for (const std::string* text : {&ride.Date, &ride.Bike, &ride.Desc})
        if (text->find('\n') != std::string::npos) return std::string("a line break in its text");
    if (ride.Date.size() != 6 || ride.Bike.size() != 1)
        return std::string("a date or bike letter of the wrong width");
    return std::nullopt;
}

std::string RideNumberColumns(const Ride& ride) {
    return PadRight(ride.Date, 6) + " " + PadRight(ride.Bike, 1) + Field(ride.Miles, kMiles) +
           Field(ride.Feet, kFeet) + Field(ride.Speed, kSpeed);
}

std::string RideFileLine(const Ride& ride) {
    return RideNumberColumns(ride) + " " + ride.Desc;
}

std::string RideLogFileText(const std::string& title, const std::vector<Ride>& rides) {
    std::vector<std::string> lines;
    lines.reserve(rides.size() + 1);
    lines.push_back("Ridelog File for " + title);
    for (const Ride& r : rides) lines.push_back(RideFileLine(r));
    return JoinCrLf(lines);
}

std::string NewRideLogFileText(const std::string& name) {
    return JoinCrLf({"RideLog File for " + name});
}

std::string HeaderItem(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return std::string();
    if (line[start] == '"') {
        const size_t close = line.find('"', start + 1);
        return line.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
    }
    // Without a comma, find gives npos and the subtraction wraps to a huge count, so substr takes
    // the rest of the line. "\"RideLog File for X\",5" gives "RideLog File for X", and an unclosed
    // quote keeps everything after it.
    return TrimRight(line.substr(start, line.find(',', start) - start));
}
