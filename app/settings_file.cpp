/*
 * Reads and writes the settings file against a Settings record that already holds the defaults.
 * ParseIniLines walks the lines once and offers each key line to parsePlainKey, then
 * parseLaterKey, then parseListKey. All of them read values through a KeyLine, which stores an
 * in-range value and otherwise keeps the record's value and notes the first fault. LoadIniFile
 * turns a short recognised count or a fault into box text, and WriteIniFile writes IniFileText's
 * output only when the file's bytes differ.
 */
#include "app/settings_file.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>

#include "calc/gears.h"
#include "common/error_report.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"

namespace {

// Any line merely beginning with the key matches too, so "Size1Sx" would be taken as Size1S; a
// line shorter than the key never matches.
bool startsWith(const std::string& line, const char* key) {
    return line.compare(0, std::strlen(key), key) == 0;
}

// Whole-number settings are 16-bit values; singles hold what a float holds.
constexpr long kSmallestWhole = -32768;
constexpr long kLargestWhole = 32767;
// Weights and power are written "I3", the tyre diameter "F6.3".
constexpr const char* kWeightCode = "I3";
constexpr const char* kTireCode = "F6.3";

// Holds a reference to the caller's line, so it lives only for that line's parse. For "path$ = X"
// the "=" sits at p = 7, fromEquals gives " X" and rest skips one more character to give "X"; rest
// is empty unless at least one character follows that skipped one.
struct KeyLine {
    const std::string& line;
    size_t p;                           // 1-based position of the first "="
    std::optional<std::string>* fault;  // set to what is wrong with the first value out of range

    std::string rest() const { return p + 2 <= line.size() ? line.substr(p + 1) : std::string(); }
    std::string fromEquals() const { return p + 1 <= line.size() ? line.substr(p) : std::string(); }
    // Numbers are read from just after "=": the writer puts a minus sign right there ("Line_max   =-1"),
    // and Val skips the blank that stands there otherwise.
    double number() const { return Val(fromEquals()); }
    std::string key() const { return Trim(line.substr(0, p - 1)); }

    void refuse(const std::string& what) const {
        // Keeps only the first refusal for the line. The message joins the trimmed key, " = ", the
        // trimmed value and the reason, so "Line_max   =99999" reads as Line_max = 99999 followed
        // by the range text.
        if (!*fault) *fault = key() + " = " + Trim(fromEquals()) + " " + what;
    }
    // A whole number within 16 bits; a value beyond is refused and `current` kept.
    void whole(int& current) const {
        // Converted through CInt into a long before the range test, so a value such as 40000 is
        // refused here instead of being narrowed by the int cast.
        const long n = CInt(number());
        if (n < kSmallestWhole || n > kLargestWhole)
            refuse("is outside " + Digits(kSmallestWhole) + ".." + Digits(kLargestWhole) + ".");
        else
            current = static_cast<int>(n);
    }
    // A bike's gear list: one without any tooth count would leave the calculator no gear to choose.
    void gears(std::string& current) const {
        // The raw text after "=" is kept, not the split list, so the gear list is written back
        // exactly as read.
        if (SplitGearList(rest()).empty())
            refuse("holds no gear: a bike needs at least one chainring and one sprocket.");
        else
            current = rest();
    }
    void single(float& current) const {
        const double v = number();
        // The test runs in double before any float conversion, since casting a double beyond the
        // float range is undefined; infinity is refused too.
        if (std::fabs(v) > static_cast<double>(FLT_MAX))
            refuse("is too large a number.");
        else
            current = static_cast<float>(v);
    }
    // A single written back in a fixed field: a value that would not fit it is refused.
    void single(float& current, const char* code) const {
        // Uses the same code IniFileText writes the value with, so a value is stored only when
        // Ffix can format it in that field; empty text from Ffix is taken as not fitting.
        const double v = number();
        if (Ffix(v, code).empty())
            refuse("does not fit the " + Digits(FieldWidth(code)) + " columns it is written in.");
        else
            current = static_cast<float>(v);
    }
    int lastCharWhole() const {
        // Only the line's final character is read as the number: "Topomaps = 1" reads 1 whatever
        // precedes that last character, and an empty line gives 0.
        return line.empty() ? 0 : static_cast<int>(CInt(Val(line.substr(line.size() - 1))));
    }
};

// The twenty plain keys; each recognised line of them counts once.
bool parsePlainKey(const KeyLine& k, Settings& s) {
    // Each matched key returns true and counts once even when its value is refused, because whole
    // and single only record the fault.
    const std::string& l = k.line;
    if (startsWith(l, "path$"))
        s.path = Upper(k.rest());
    else if (startsWith(l, "Lpath$"))
        s.Lpath = Upper(k.rest());
    else if (startsWith(l, "Database"))
        s.Database = k.lastCharWhole();
    else if (startsWith(l, "Topomaps"))
        s.Topomaps = k.lastCharWhole();
    else if (startsWith(l, "Background_Picture"))
        s.Background_Picture = Upper(k.rest());
    else if (startsWith(l, "Font1_name"))
        s.Font1_name = k.rest();
    else if (startsWith(l, "Font2_name"))
        s.Font2_name = k.rest();
    else if (startsWith(l, "Font3_name"))
        s.Font3_name = k.rest();
    else if (startsWith(l, "Size1S"))
        k.single(s.Size1S);
    else if (startsWith(l, "Size1M"))
        k.single(s.Size1M);
    else if (startsWith(l, "Size1L"))
        k.single(s.Size1L);
    else if (startsWith(l, "Size2S"))
        k.single(s.Size2S);
    else if (startsWith(l, "Size2M"))
        k.single(s.Size2M);
    else if (startsWith(l, "Size2L"))
        k.single(s.Size2L);
    else if (startsWith(l, "Font3_size"))
        k.single(s.Font3_size);
    else if (startsWith(l, "Character"))
        k.whole(s.Character);
    else if (startsWith(l, "Line_max"))
        k.whole(s.Line_max);
    else if (startsWith(l, "P_bold"))
        k.whole(s.P_bold);
    else if (startsWith(l, "Rider_weight"))
        k.single(s.Rider_weight, kWeightCode);
    else if (startsWith(l, "Rider_power"))
        k.single(s.Rider_power, kWeightCode);
    else
        return false;
    return true;
}

// Keys a file may hold or not, added after the file's recognised count was fixed: they count for
// nothing, and a reader before them passes over their lines.
bool parseLaterKey(const KeyLine& k, Settings& s) {
    // Returning true keeps these keys away from parseListKey and out of the count, so a file may
    // hold them or not without changing whether it is up to date.
    if (startsWith(k.line, "Units")) {
        s.Units = UnitSystemNamed(k.rest());
        return true;
    }
    if (!startsWith(k.line, "Route_prefer")) return false;
    const std::string value = Trim(k.rest());
    // Any value other than flat or quiet falls back to short, the value IniFileText leaves
    // unwritten.
    s.Route_prefer = value == "flat" || value == "quiet" ? value : "short";
    return true;
}

// Ride logs, keywords and bikes. Returns how many recognised entries the line adds.
int parseListKey(const KeyLine& k, Settings& s, int& bike) {
    const std::string& l = k.line;
    if (startsWith(l, "RideLog")) {
        // The ride-log number is the single character just before " =".
        int n = k.p >= 3 ? static_cast<int>(CInt(Val(l.substr(k.p - 3, 1)))) : 0;
        s.RideLog[static_cast<size_t>(n)] = k.rest();
        if (n > s.RideLog_count) s.RideLog_count = n;
        // Every ride-log line is stored, but only one still holding exactly "Example RideLog File"
        // adds to the count.
        return k.rest() == "Example RideLog File" ? 1 : 0;
    }
    if (startsWith(l, "Keyword_Total")) {
        int total = 0;
        k.whole(total);
        // Only a total of 0 counts here; a file listing keywords instead gets its single keyword
        // entry from the check after ParseIniLines' loop.
        s.Keyword_Total = total < 0 ? 0 : (total > kMaxKeywords ? kMaxKeywords : total);
        return total == 0 ? 1 : 0;
    }
    if (startsWith(l, "Keyword(")) {
        // Keywords go in file order to the next 1-based slot, whatever number the parentheses
        // hold; past kMaxKeywords they are dropped without a fault.
        if (s.Keyword_Total < kMaxKeywords) s.Keyword[static_cast<size_t>(++s.Keyword_Total)] = k.rest();
        return 0;
    }
    if (startsWith(l, "Bike_#")) {
        int b = 0;
        k.whole(b);
        // bike carries over to the following lines: each bike key goes to this bike until the next
        // Bike_# line, and with 0 they are dropped. Bike_count rises to the highest valid number
        // seen, so skipped numbers keep their defaults.
        bike = (b >= 1 && b <= kMaxBikes) ? b : 0;  // a bike number out of range is not stored
        if (bike > s.Bike_count) s.Bike_count = bike;
        return 0;
    }
    if (bike == 0) return 0;
    Bike& bk = s.Bikes[static_cast<size_t>(bike)];
    if (startsWith(l, "Bike_name"))
        bk.Bike_name = k.rest();
    else if (startsWith(l, "Bike_type"))
        bk.Bike_type = k.rest();
    else if (startsWith(l, "Tire_size"))
        bk.Tire_size = k.rest();
    else if (startsWith(l, "Front_gears"))
        k.gears(bk.Front_gears);
    else if (startsWith(l, "Rear_gears"))
        k.gears(bk.Rear_gears);
    else if (startsWith(l, "Bike_weight"))
        k.single(bk.Bike_weight, kWeightCode);
    else if (startsWith(l, "Tire_diam"))
        k.single(bk.Tire_diam, kTireCode);
    // Bike keys and unknown keys never add to the recognised count.
    return 0;
}

}  // namespace

IniParse ParseIniLines(const std::vector<std::string>& lines, Settings& settings) {
    IniParse result;
    int bike = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Checked before the comment test, so any line starting with these three letters ends the
        // read, as IniFileText's last line does.
        if (startsWith(line, "End")) break;
        if (line.empty() || line[0] == '\'') continue;
        size_t eq = line.find('=');
        // A key line without "=" carries no value; it is passed over and does not count.
        if (eq == std::string::npos) continue;
        // A fresh fault for each line; across the file only the first faulty line reaches
        // firstFault, while later lines are still parsed.
        std::optional<std::string> fault;
        KeyLine k{line, eq + 1, &fault};
        // Plain keys are tried first, then the later keys; a line taken by either never reaches
        // parseListKey.
        if (parsePlainKey(k, settings))
            ++result.recognised;
        else if (!parseLaterKey(k, settings))
            result.recognised += parseListKey(k, settings, bike);
        if (fault && result.firstFault.ok())
            result.firstFault = Problem{kIniFileName, static_cast<int>(i + 1), *fault};
    }
    // A keyword list counts as one entry however many keywords it holds, in place of the
    // Keyword_Total line a file without keywords carries.
    if (settings.Keyword_Total > 0) ++result.recognised;
    return result;
}

std::string IniFileText(const Settings& s) {
    // All twenty plain keys are always written, so a file rewritten from the record reaches
    // LoadIniFile's count; the apostrophe lines are skipped on reading.
    std::vector<std::string> out = {
        "' Initialization file for Routewright Program, version 3.0",
        "' ",
        "' path$    = directory for program files",
        "' Lpath$   = directory for ride listing files",
        "' Database = 0 for old format, 1 for new format",
        "' Topomaps = 0 for no, 1 to use Topo maps",
        "' Background_Picture = *.BMP file",
        "' Font1_name = unequal spacing Screen font",
        "' Font2_name = equal spacing Screen font",
        "' Size1S, 1M, 1L = sizes for small, medium, large",
        "' Size2S, 2M, 2L = sizes for small, medium, large",
        "' Character  = 1-Small, 2-Medium, or 3-Large",
        "' Font3_name = equal spacing Printer font",
        "' P_bold   = printer bold -1=true, 0=false",
        "' Line_max = printer lines per page",
        "' Rider_weight is in pounds",
        "' Rider_power is in lb-miles/hour (375=1hp)",
        "' ",
        "path$      = " + s.path,
        "Lpath$     = " + s.Lpath,
        "Database   = " + Digits(s.Database),
        "Topomaps   = " + Digits(s.Topomaps),
        "Background_Picture = " + s.Background_Picture,
        "Font1_name = " + s.Font1_name,
        "Font2_name = " + s.Font2_name,
        "Size1S     =" + Str(s.Size1S),
        "Size1M     =" + Str(s.Size1M),
        "Size1L     =" + Str(s.Size1L),
        "Size2S     =" + Str(s.Size2S),
        "Size2M     =" + Str(s.Size2M),
        "Size2L     =" + Str(s.Size2L),
        "Character  =" + Str(s.Character),
        "Font3_name = " + s.Font3_name,
        "Font3_size =" + Str(s.Font3_size),
        "P_bold     =" + Str(s.P_bold),
        "Line_max   =" + Str(s.Line_max),
        "Rider_weight= " + Ffix(s.Rider_weight, kWeightCode),
        "Rider_power = " + Ffix(s.Rider_power, kWeightCode),
    };
    // Route_prefer is written only when not short, the value parseLaterKey falls back to; Units
    // likewise only when not Imperial.
    if (s.Route_prefer != "short") out.push_back("Route_prefer= " + s.Route_prefer);
    if (s.Units != UnitSystem::Imperial) out.push_back(std::string("Units= ") + UnitSystemName(s.Units));
    for (int n = 1; n <= s.RideLog_count && n <= kMaxRideLogs; ++n)
        out.push_back("RideLog" + Digits(n) + " = " + s.RideLog[static_cast<size_t>(n)]);
    // With keywords no Keyword_Total line is written, since reading rebuilds the total by
    // appending each Keyword( line; without any, that line keeps the file's counted entry.
    if (s.Keyword_Total != 0) {
        for (int n = 1; n <= s.Keyword_Total && n <= kMaxKeywords; ++n)
            out.push_back("Keyword(" + Digits(n) + ") = " + s.Keyword[static_cast<size_t>(n)]);
    } else {
        out.push_back("Keyword_Total =" + Str(0));
    }
    out.push_back("' ");
    for (int b = 1; b <= s.Bike_count && b <= kMaxBikes; ++b) {
        const Bike& bk = s.Bikes[static_cast<size_t>(b)];
        // The Bike_# line precedes the bike's other keys because the reader assigns each bike key
        // to the last Bike_# seen.
        out.push_back("Bike_#     = " + Ffix(b, "I2"));
        out.push_back("Bike_name  = " + bk.Bike_name);
        out.push_back("Bike_type  = " + bk.Bike_type);
        out.push_back("Bike_weight= " + Ffix(bk.Bike_weight, kWeightCode));
        out.push_back("Tire_size  = " + bk.Tire_size);
        out.push_back("Tire_diam  = " + Ffix(bk.Tire_diam, kTireCode));
        out.push_back("Front_gears= " + bk.Front_gears);
        out.push_back("Rear_gears = " + bk.Rear_gears);
        out.push_back("' ");
    }
    out.push_back("End");
    return JoinCrLf(out);
}

Outcome WriteIniFile(const Session& session) {
    const std::string path = session.home + kIniFileName;
    const std::string text = IniFileText(session.settings);
    // Every start and every character size rewrites the record: a file that already holds it byte
    // for byte is left alone rather than written and synced again.
    if (ReadWholeFile(path) == text) return Outcome();
    if (Outcome written = WriteFileAtomic(path, text); !written.ok())
        return ErrorProblem("Write_INI_file", rw_errors::PathAccess(written.problem().text), path);
    return Outcome();
}

Outcome LoadIniFile(Session& session) {
    const std::string path = session.home + kIniFileName;
    auto lines = ReadTextLines(path);
    // A missing or unreadable file returns before any parse, so session.settings keeps its
    // defaults for the rewrite.
    if (!lines) {
        return Problem{path, 0,
                       "Cannot find/open RWv30.INI file.\n"
                       "Creating new one with built-in defaults.\n"
                       "Edit this file, then re-run RWv30.EXE."};
    }
    // Parsing comes before the checks, so in-range values the file held stay in the record even
    // when the file is judged out of date.
    IniParse parse = ParseIniLines(*lines, session.settings);
    // The twenty plain keys alone reach 20; a file lacking one of them needs another counted
    // entry, such as the keyword entry, to pass, and any refused value fails it regardless.
    if (parse.recognised < 20 || !parse.firstFault.ok()) {
        const bool faulty = !parse.firstFault.ok();
        const std::string fault = faulty ? ProblemLineText(parse.firstFault.problem()) + "\n" : "";
        return Problem{path, faulty ? parse.firstFault.problem().line : 0,
                       "The RWv30.INI file needs updating.\n" + fault +
                           "Creating a new one with built-in defaults.\n"
                           "Edit this file, then re-run RW.EXE."};
    }
    return Outcome();
}
