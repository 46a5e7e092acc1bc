#include "app/settings_file.h"

#include <cstring>

#include "common/error_report.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"

Settings DefaultSettingsFor(const std::string& home) {
    Settings s;
    s.path = home;
    s.Lpath = home + "LISTINGS/";
    s.Background_Picture = home + "BACKGRD.BMP";
    return s;
}

namespace {

bool startsWith(const std::string& line, const char* key) {
    return line.compare(0, std::strlen(key), key) == 0;
}

struct KeyLine {
    const std::string& line;
    size_t p;  // 1-based position of the first "="

    std::string rest() const { return p + 2 <= line.size() ? line.substr(p + 1) : std::string(); }
    std::string fromEquals() const { return p + 1 <= line.size() ? line.substr(p) : std::string(); }
    double number() const { return Val(rest()); }
    int whole() const { return static_cast<int>(CInt(number())); }
    int lastCharWhole() const {
        return line.empty() ? 0 : static_cast<int>(CInt(Val(line.substr(line.size() - 1))));
    }
};

// The twenty plain keys; each recognised line of them counts once.
bool parsePlainKey(const KeyLine& k, Settings& s) {
    const std::string& l = k.line;
    if (startsWith(l, "path$")) s.path = Upper(k.rest());
    else if (startsWith(l, "Lpath$")) s.Lpath = Upper(k.rest());
    else if (startsWith(l, "Database")) s.Database = k.lastCharWhole();
    else if (startsWith(l, "Topomaps")) s.Topomaps = k.lastCharWhole();
    else if (startsWith(l, "Background_Picture")) s.Background_Picture = Upper(k.rest());
    else if (startsWith(l, "Font1_name")) s.Font1_name = k.rest();
    else if (startsWith(l, "Font2_name")) s.Font2_name = k.rest();
    else if (startsWith(l, "Font3_name")) s.Font3_name = k.rest();
    else if (startsWith(l, "Size1S")) s.Size1S = static_cast<float>(k.number());
    else if (startsWith(l, "Size1M")) s.Size1M = static_cast<float>(k.number());
    else if (startsWith(l, "Size1L")) s.Size1L = static_cast<float>(k.number());
    else if (startsWith(l, "Size2S")) s.Size2S = static_cast<float>(k.number());
    else if (startsWith(l, "Size2M")) s.Size2M = static_cast<float>(k.number());
    else if (startsWith(l, "Size2L")) s.Size2L = static_cast<float>(k.number());
    else if (startsWith(l, "Font3_size")) s.Font3_size = static_cast<float>(k.number());
    else if (startsWith(l, "Character")) s.Character = k.whole();
    else if (startsWith(l, "Line_max")) s.Line_max = k.whole();
    else if (startsWith(l, "P_bold")) s.P_bold = static_cast<int>(CInt(Val(k.fromEquals())));
    else if (startsWith(l, "Rider_weight")) s.Rider_weight = static_cast<float>(k.number());
    else if (startsWith(l, "Rider_power")) s.Rider_power = static_cast<float>(k.number());
    else return false;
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
        return k.rest() == "Example RideLog File" ? 1 : 0;
    }
    if (startsWith(l, "Keyword_Total")) {
        int total = k.whole();
        s.Keyword_Total = total < 0 ? 0 : (total > kMaxKeywords ? kMaxKeywords : total);
        return total == 0 ? 1 : 0;
    }
    if (startsWith(l, "Keyword(")) {
        if (s.Keyword_Total < kMaxKeywords) s.Keyword[static_cast<size_t>(++s.Keyword_Total)] = k.rest();
        return 0;
    }
    if (startsWith(l, "Bike_#")) {
        int b = k.whole();
        bike = (b >= 1 && b <= kMaxBikes) ? b : 0;  // a bike number out of range is not stored
        if (bike > s.Bike_count) s.Bike_count = bike;
        return 0;
    }
    if (bike == 0) return 0;
    Bike& bk = s.Bikes[static_cast<size_t>(bike)];
    if (startsWith(l, "Bike_name")) bk.Bike_name = k.rest();
    else if (startsWith(l, "Bike_type")) bk.Bike_type = k.rest();
    else if (startsWith(l, "Tire_size")) bk.Tire_size = k.rest();
    else if (startsWith(l, "Front_gears")) bk.Front_gears = k.rest();
    else if (startsWith(l, "Rear_gears")) bk.Rear_gears = k.rest();
    else if (startsWith(l, "Bike_weight")) bk.Bike_weight = static_cast<float>(k.number());
    else if (startsWith(l, "Tire_diam")) bk.Tire_diam = static_cast<float>(k.number());
    return 0;
}

}  // namespace

IniParse ParseIniLines(const std::vector<std::string>& lines, Settings& settings) {
    IniParse result;
    int bike = 0;
    for (const std::string& line : lines) {
        if (startsWith(line, "End")) break;
        if (line.empty() || line[0] == '\'') continue;
        size_t eq = line.find('=');
        // A key line without "=" carries no value; it is passed over and does not count.
        if (eq == std::string::npos) continue;
        KeyLine k{line, eq + 1};
        if (parsePlainKey(k, settings)) {
            ++result.recognised;
            continue;
        }
        result.recognised += parseListKey(k, settings, bike);
    }
    if (settings.Keyword_Total > 0) ++result.recognised;
    return result;
}

std::string IniFileText(const Settings& s) {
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
        "Rider_weight= " + Ffix(s.Rider_weight, "I3"),
        "Rider_power = " + Ffix(s.Rider_power, "I3"),
    };
    for (int n = 1; n <= s.RideLog_count && n <= kMaxRideLogs; ++n)
        out.push_back("RideLog" + Digits(n) + " = " + s.RideLog[static_cast<size_t>(n)]);
    if (s.Keyword_Total != 0) {
        for (int n = 1; n <= s.Keyword_Total && n <= kMaxKeywords; ++n)
            out.push_back("Keyword(" + Digits(n) + ") = " + s.Keyword[static_cast<size_t>(n)]);
    } else {
        out.push_back("Keyword_Total =" + Str(0));
    }
    out.push_back("' ");
    for (int b = 1; b <= s.Bike_count && b <= kMaxBikes; ++b) {
        const Bike& bk = s.Bikes[static_cast<size_t>(b)];
        out.push_back("Bike_#     = " + Ffix(b, "I2"));
        out.push_back("Bike_name  = " + bk.Bike_name);
        out.push_back("Bike_type  = " + bk.Bike_type);
        out.push_back("Bike_weight= " + Ffix(bk.Bike_weight, "I3"));
        out.push_back("Tire_size  = " + bk.Tire_size);
        out.push_back("Tire_diam  = " + Ffix(bk.Tire_diam, "F6.3"));
        out.push_back("Front_gears= " + bk.Front_gears);
        out.push_back("Rear_gears = " + bk.Rear_gears);
        out.push_back("' ");
    }
    out.push_back("End");
    return JoinCrLf(out);
}

bool Write_INI_file(Session& session, Platform& platform) {
    std::string error;
    if (!WriteFileAtomic(session.home + kIniFileName, IniFileText(session.settings), &error)) {
        Report_Error(platform.dialogs, "Write_INI_file", rw_errors::PathAccess(error));
        return false;
    }
    return true;
}

namespace {

IniOutcome failAndRewrite(Session& session, Platform& platform, const std::string& text) {
    MsgAnswer a = platform.dialogs.Message(text, MsgButtons::OkCancel, MsgIcon::Exclamation, "Routewright Program");
    if (a == MsgAnswer::Cancel) return IniOutcome::EndProgram;
    Write_INI_file(session, platform);
    platform.editor.Open(session.home + kIniFileName);
    return IniOutcome::EndProgram;
}

}  // namespace

IniOutcome Read_INI_file(Session& session, Platform& platform) {
    auto lines = ReadTextLines(session.home + kIniFileName);
    if (!lines) {
        return failAndRewrite(session, platform,
                              "Cannot find/open RWv30.INI file.\n"
                              "Creating new one with built-in defaults.\n"
                              "Edit this file, then re-run RWv30.EXE.");
    }
    IniParse parse = ParseIniLines(*lines, session.settings);
    if (parse.recognised < 20) {
        return failAndRewrite(session, platform,
                              "The RWv30.INI file needs updating.\n"
                              "Creating a new one with built-in defaults.\n"
                              "Edit this file, then re-run RW.EXE.");
    }
    return IniOutcome::Continue;
}
