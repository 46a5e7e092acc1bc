#include "routes/routes_file.h"

#include <algorithm>

#include "common/error_report.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"

namespace {

// Entries are written as "I5", so a readable entry must fit five characters.
constexpr long kLargestEntry = 9999;
constexpr long kSmallestEntry = -9999;
constexpr size_t kEntriesPerLine = 16;

bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

std::vector<std::string> splitEntries(const std::string& line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

std::string lineLabel(size_t index) {
    return "Line " + Digits(static_cast<long>(index + 1)) + ": ";
}

// Reads the entries of `route` from lines[next..end), leaving `next` at the first line after them.
std::optional<RoutesFileProblem> readEntries(const std::vector<std::string>& lines, size_t end, size_t& next,
                                             int count, Route& route) {
    const std::string who = "route " + TrimRight(route.Number);
    while (route.Npts() < count) {
        if (next >= end) {
            return RoutesFileProblem{static_cast<int>(end), lineLabel(end - 1) + "the file ends after " +
                                                                Digits(route.Npts()) + " of the " +
                                                                Digits(count) + " entries of " + who + "."};
        }
        for (const std::string& token : splitEntries(lines[next])) {
            const int lineNo = static_cast<int>(next + 1);
            if (route.Npts() == count) {
                return RoutesFileProblem{
                    lineNo,
                    lineLabel(next) + who + " has more entries than its count of " + Digits(count) + "."};
            }
            long value = 0;
            if (!ParseInt(token, value)) {
                return RoutesFileProblem{lineNo, lineLabel(next) + who + " has \"" + token +
                                                     "\" where a whole number is expected."};
            }
            if (value < kSmallestEntry || value > kLargestEntry) {
                return RoutesFileProblem{
                    lineNo, lineLabel(next) + who + " has the entry " + Digits(value) + ", out of range."};
            }
            route.Pts.push_back(static_cast<int16_t>(value));
        }
        ++next;
    }
    return std::nullopt;
}

}  // namespace

RoutesParse ParseRoutesLines(const std::vector<std::string>& lines) {
    RoutesParse result;
    size_t end = lines.size();
    while (end > 0 && Trim(lines[end - 1]).empty()) --end;

    size_t next = 0;
    while (next < end) {
        if (result.routes.size() == static_cast<size_t>(kMaxRoutes)) {
            result.problem = RoutesFileProblem{
                static_cast<int>(next + 1), lineLabel(next) + "more than " + Digits(kMaxRoutes) + " routes."};
            break;
        }
        Route route;
        route.Title = PadRight(lines[next], 80);
        if (++next >= end) {
            result.problem = RoutesFileProblem{static_cast<int>(next),
                                               lineLabel(next - 1) + "a title without its number line."};
            break;
        }
        const std::string& numberLine = lines[next];
        route.Number = PadRight(Upper(Columns(numberLine, 1, 6)), 6);
        route.Miles = static_cast<float>(Val(Columns(numberLine, 8, 15)));
        route.Feet = static_cast<float>(Val(Columns(numberLine, 23, 30)));
        const long count = CInt(Val(Columns(numberLine, 37, 40)));
        if (count < 1 || count > kMaxRouteEntries) {
            result.problem = RoutesFileProblem{
                static_cast<int>(next + 1), lineLabel(next) + "route " + TrimRight(route.Number) + " gives " +
                                                Digits(count) + " entries; a route holds 1 to " +
                                                Digits(kMaxRouteEntries) + "."};
            break;
        }
        ++next;
        route.Pts.reserve(static_cast<size_t>(count));
        if (auto problem = readEntries(lines, end, next, static_cast<int>(count), route)) {
            result.problem = problem;
            break;
        }
        result.routes.push_back(std::move(route));
    }
    if (result.problem) result.routes.clear();
    return result;
}

std::string RouteNumberLine(const Route& route) {
    return PadRight(route.Number, 6) + "," + Ffix(route.Miles, "F8.1") + " miles," +
           Ffix(route.Feet, "F8.0") + " feet," + Ffix(route.Npts(), "I4") + " points";
}

std::vector<std::string> RouteEntryLines(const Route& route) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t j = 0; j < route.Pts.size(); ++j) {
        line += Ffix(route.Pts[j], "I5");
        if ((j + 1) % kEntriesPerLine == 0) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<int> RoutesFileOrder(const RouteTable& table) {
    std::vector<int> order(static_cast<size_t>(table.Route_Count()));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i + 1);
    // std::string compares characters as unsigned codes; stable keeps equal numbers in table order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table.At(a).Number < table.At(b).Number; });
    return order;
}

std::string RoutesFileText(const RouteTable& table) {
    std::vector<std::string> lines;
    for (int index : RoutesFileOrder(table)) {
        const Route& route = table.At(index);
        lines.push_back(PadRight(route.Title, 80));
        lines.push_back(RouteNumberLine(route));
        for (auto& entries : RouteEntryLines(route)) lines.push_back(std::move(entries));
    }
    return JoinCrLf(lines);
}

std::string RoutesReadFailureText(const std::string& dataPath,
                                  const std::optional<RoutesFileProblem>& problem) {
    std::string text = "Cannot find/open ROUTES3.LIB file.\n";
    if (problem) text += problem->what + "\n";
    text += "in Directory: " + dataPath + "\n";
    text += "If directory is incorrect, then edit RWv30.INI\n";
    text += "and change the 'Path$' variable.   \n";
    text += "Put the ROUTES3.LIB file into this directory.\n";
    text += "If ROUTES3.LIB does not exist, one will be created.\n";
    text += "YES to exit Routewright, NO to continue.";
    return text;
}

RoutesReadOutcome Read_Routes_file(Session& session, Platform& platform, bool reload) {
    const auto lines = ReadTextLines(session.DataPath(kRoutesFileName));
    RoutesParse parsed;
    if (lines) parsed = ParseRoutesLines(*lines);
    if (!lines || parsed.problem) {
        const MsgAnswer answer =
            platform.dialogs.Message(RoutesReadFailureText(session.settings.path, parsed.problem),
                                     MsgButtons::YesNo, MsgIcon::Exclamation, "Routewright Program");
        if (answer == MsgAnswer::Yes) return RoutesReadOutcome::EndProgram;
        return RoutesReadOutcome::Continue;
    }
    session.routes.Routes = std::move(parsed.routes);
    session.routes.Route_Order.assign(1, 0);
    if (reload)
        platform.dialogs.Message("Finished Reloading Routes file.", MsgButtons::Ok, MsgIcon::Information,
                                 kDefaultTitle);
    return RoutesReadOutcome::Continue;
}

bool Write_Routes_file(Session& session, Platform& platform) {
    const std::string question = std::string("Writing new ") + kRoutesFileName + " file -\n" +
                                 "Yes = make *.BAK and new *.LIB file\n" +
                                 "No  = make new *.LIB file only\n" + "Cancel = do not write new file";
    const MsgAnswer answer =
        platform.dialogs.Message(question, MsgButtons::YesNoCancel, MsgIcon::Question, kDefaultTitle);
    if (answer == MsgAnswer::Cancel) return false;

    const std::string path = session.DataPath(kRoutesFileName);
    if (answer == MsgAnswer::Yes) {
        if (!FileExists(path)) {
            Report_Error(platform.dialogs, "Write_Routes_file", rw_errors::FileNotFound());
            return false;
        }
        if (!CopyFileOver(path, session.DataPath(kRoutesBackupName))) {
            Report_Error(platform.dialogs, "Write_Routes_file", rw_errors::PathAccess());
            return false;
        }
    }
    if (!WriteFileAtomic(path, RoutesFileText(session.routes))) {
        Report_Error(platform.dialogs, "Write_Routes_file", rw_errors::PathAccess());
        return false;
    }
    session.Routes_Changed = 0;
    return true;
}
