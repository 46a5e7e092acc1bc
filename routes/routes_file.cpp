/*
 * Reads and writes the routes library, a text file in which each route is an 80-character title
 * line, a fixed-column number line and free-form "I5" entry lines. ParseRoutesLines walks the
 * lines with a shared cursor through readRoute, ReadNumberLine and readEntries, and stops at the
 * first problem. RoutesFileText is the inverse: it builds the text from RouteNumberLine and
 * RouteEntryLines in RoutesFileOrder, and RouteWriteProblem refuses routes that break the reading
 * rules. LoadRoutesFile, WriteRoutesFile and StoreRoutesFile share the RouteTable fields
 * keepUnreadAs, storedThisRun and fileBeforeStores. When keepUnreadAs names a place, the existing
 * file is moved there before the first write, and the first store takes a snapshot that later
 * backups are made from.
 */
#include "routes/routes_file.h"

#include <algorithm>

#include "common/error_report.h"
#include "common/ffix.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "common/utf8_text.h"

namespace {

// Entries are written as "I5", so a readable entry must fit five characters.
constexpr long kLargestEntry = 9999;
constexpr long kSmallestEntry = -9999;
// Sixteen five-character entries make an 80-character entry line; reading does not depend on this,
// since it splits on blanks, commas and signs.
constexpr size_t kEntriesPerLine = 16;
// Miles and feet each take eight columns of the number line; NumberLineFieldProblem uses these
// codes to check that a value formats to exactly eight characters.
constexpr const char* kMilesCode = "F8.1";
constexpr const char* kFeetCode = "F8.0";

// Only blank, comma and tab separate entries; any other character stays inside its token for
// ParseInt to judge.
bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

bool isSign(char c) {
    return c == '-' || c == '+';
}

// Entries are separated by blanks or commas, and a sign also starts a new entry: "I5" writes -1005 as
// five characters right after the entry before it ("   16-1005").
std::vector<std::string> splitEntries(const std::string& line) {
    // Example "   16-1005": the blanks are skipped and "16" ends at the sign. The next pass starts
    // a token at '-' and takes "1005", so the tokens are "16" and "-1005".
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) ++i;
        size_t start = i;
        // A sign is taken only as a token's first character, and a second sign ends the token:
        // "5--3" splits as "5", "-", "-3".
        if (i < line.size() && isSign(line[i])) ++i;
        while (i < line.size() && !isSeparator(line[i]) && !isSign(line[i])) ++i;
        // Trailing separators leave start equal to i, so no empty token is pushed.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

std::string lineLabel(size_t index) {
    // Lines are numbered from 1, as a reader counts them.
    return "Line " + Digits(static_cast<long>(index + 1)) + ": ";
}

// A fault at lines[index], its text led by "Line N: ".
Problem lineProblem(size_t index, const std::string& what) {
    // The Problem carries the 1-based line both as a field and inside its text.
    return Problem{kRoutesFileName, static_cast<int>(index + 1), lineLabel(index) + what};
}

// Reads the entries of `route` from lines[next..end), leaving `next` at the first line after them.
Outcome readEntries(const std::vector<std::string>& lines, size_t end, size_t& next, int count,
                    Route& route) {
    // TrimRight drops the padding ReadNumberLine gives a short number, so messages say "route 12"
    // rather than "route 12    ".
    const std::string who = "route " + TrimRight(route.Number);
    // Entries may run over any number of lines; whole lines are taken until `count` entries have
    // been read.
    while (route.Npts() < count) {
        // Running out of lines reports the last non-blank line, end - 1, which exists because the
        // number line came before it.
        if (next >= end)
            return lineProblem(end - 1, "the file ends after " + Digits(route.Npts()) + " of the " +
                                            Digits(count) + " entries of " + who + ".");
        for (const std::string& token : splitEntries(lines[next])) {
            // Checked before each token, so a line holding more tokens than remain is an error,
            // while reaching the count exactly at a line's end is not. With count 3, the line "1 2
            // 3 4" fails at "4".
            if (route.Npts() == count)
                return lineProblem(next, who + " has more entries than its count of " + Digits(count) + ".");
            long value = 0;
            if (!ParseInt(token, value))
                return lineProblem(next, who + " has \"" + token + "\" where a whole number is expected.");
            // The bounds keep every stored entry writable as "I5" and inside int16_t, so the cast
            // below cannot wrap.
            if (value < kSmallestEntry || value > kLargestEntry)
                return lineProblem(next, who + " has the entry " + Digits(value) + ", out of range.");
            route.Pts.push_back(static_cast<int16_t>(value));
        }
        // Advanced only after a whole line is used, so on success `next` is the next route's title
        // line.
        ++next;
    }
    return {};
}

// Reads the route whose title is lines[next], leaving `next` at the first line after it.
Outcome readRoute(const std::vector<std::string>& lines, size_t end, size_t& next, Route& route) {
    // The title line is padded or cut to 80 characters, the width the writer pads it to again.
    route.Title = PadRightUtf8(lines[next], 80);
    // A title on the last non-blank line has no number line after it, so the problem points at the
    // title itself.
    if (++next >= end) return lineProblem(next - 1, "a title without its number line.");
    long count = 0;
    // Any problem text from ReadNumberLine gets the "Line N: " lead of the number line.
    if (auto what = ReadNumberLine(lines[next], route, count)) return lineProblem(next, *what);
    // Numbers are upper-cased on reading, so numbers written in either case compare alike in
    // RoutesFileOrder.
    route.Number = Upper(route.Number);
    ++next;
    // ReadNumberLine has already held count to 1..kMaxRouteEntries, so the cast and reserve take a
    // small positive size.
    route.Pts.reserve(static_cast<size_t>(count));
    return readEntries(lines, end, next, static_cast<int>(count), route);
}

}  // namespace

// Lines after the last non-blank one are ignored, so a file of only blank lines gives no routes.
Result<std::vector<Route>> ParseRoutesLines(const std::vector<std::string>& lines) {
    size_t end = lines.size();
    while (end > 0 && Trim(lines[end - 1]).empty()) --end;
    std::vector<Route> routes;
    size_t next = 0;
    while (next < end) {
        // Checked before each route is read, so the problem names the title line of the first
        // route beyond kMaxRoutes.
        if (routes.size() == static_cast<size_t>(kMaxRoutes))
            return lineProblem(next, "more than " + Digits(kMaxRoutes) + " routes.");
        Route route;
        // The first problem ends the whole parse, and the routes read before it are discarded.
        if (Outcome read = readRoute(lines, end, next, route); !read.ok()) return read.problem();
        routes.push_back(std::move(route));
    }
    return routes;
}

// Fields are read by columns: number 1-6, miles 8-15, feet 23-30 and count 37-40. These are the
// places RouteNumberLine writes them, after its comma at column 7 and its " miles," and " feet,"
// texts of seven and six characters.
std::optional<std::string> ReadNumberLine(const std::string& line, Route& route, long& count) {
    route.Number = PadRight(Columns(line, 1, 6), 6);
    route.Miles = static_cast<float>(Val(Columns(line, 8, 15)));
    route.Feet = static_cast<float>(Val(Columns(line, 23, 30)));
    count = CInt(Val(Columns(line, 37, 40)));
    const std::string who = "route " + TrimRight(route.Number);
    // The count is checked first, so a bad count is reported even when miles or feet are also too
    // wide.
    if (count < 1 || count > kMaxRouteEntries)
        return who + " gives " + Digits(count) + " entries; a route holds 1 to " + Digits(kMaxRouteEntries) +
               ".";
    if (auto what = NumberLineFieldProblem(route)) return who + " " + *what;
    return std::nullopt;
}

// Miles are checked before feet, so only the first misfit is named.
std::optional<std::string> NumberLineFieldProblem(const Route& route) {
    // Read back, a value wider than its field would shift the columns after it.
    if (Ffix(route.Miles, kMilesCode).size() != 8)
        return "has " + Trim(Str(route.Miles)) + " miles, more than the 8 columns of the file hold.";
    if (Ffix(route.Feet, kFeetCode).size() != 8)
        return "has " + Trim(Str(route.Feet)) +
               " feet of climbing, more than the 8 columns of the file hold.";
    return std::nullopt;
}

// Each byte is read as unsigned, so bytes 0x80 and above, as in UTF-8 text, are not counted as
// control characters.
bool HasControlCharacter(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// Applies the rules ParseRoutesLines and ReadNumberLine use on reading. The checks run in order,
// and only the first failure is named.
std::optional<std::string> RouteWriteProblem(const Route& route) {
    const std::string who = "Route " + TrimRight(route.Number);
    // The number must be exactly six bytes, the first six columns of the number line; a shorter
    // number is refused here rather than padded.
    if (route.Number.size() != 6 || HasControlCharacter(route.Number))
        return who + " has a number that is not six printable characters.";
    // The title is written as one line, so a line break would make its second half read as the
    // number line.
    if (route.Title.find('\n') != std::string::npos) return who + " has a line break in its title.";
    if (route.Npts() < 1 || route.Npts() > kMaxRouteEntries)
        return who + " has " + Digits(route.Npts()) + " entries; a route holds 1 to " +
               Digits(kMaxRouteEntries) + ".";
    for (int16_t entry : route.Pts)
        if (entry < kSmallestEntry || entry > kLargestEntry)
            return who + " has the entry " + Digits(entry) + ", out of range.";
    if (auto what = NumberLineFieldProblem(route)) return who + " " + *what;
    return std::nullopt;
}

// The count is written from Npts, so it matches the entry lines RouteEntryLines writes for the
// same route.
std::string RouteNumberLine(const Route& route) {
    return PadRight(route.Number, 6) + "," + Ffix(route.Miles, kMilesCode) + " miles," +
           Ffix(route.Feet, kFeetCode) + " feet," + Ffix(route.Npts(), "I4") + " points";
}

// Example: 20 entries give one line of 16 entries (80 characters) and one of 4; a route with no
// entries gives no lines.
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

// The order holds 1..Route_Count, since RouteTable::At is called with these indexes.
std::vector<int> RoutesFileOrder(const RouteTable& table) {
    std::vector<int> order(static_cast<size_t>(table.Route_Count()));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i + 1);
    // std::string compares characters as unsigned codes; stable keeps equal numbers in table order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table.At(a).Number < table.At(b).Number; });
    return order;
}

// Each route, in file order, becomes its title, its number line and its entry lines.
std::string RoutesFileText(const RouteTable& table) {
    std::vector<std::string> lines;
    for (int index : RoutesFileOrder(table)) {
        const Route& route = table.At(index);
        // The title is padded again here, so a title changed in memory still fills one 80-column
        // line.
        lines.push_back(PadRight(route.Title, 80));
        lines.push_back(RouteNumberLine(route));
        for (auto& entries : RouteEntryLines(route)) lines.push_back(std::move(entries));
    }
    return JoinCrLf(lines);
}

std::string RoutesReadFailureText(const std::string& dataPath, const std::string& why,
                                  const std::string& keptAs) {
    // The box is built line by line; the reason line and the kept-as line appear only when their
    // text is not empty.
    std::string text = "Cannot find/open ROUTES3.LIB file.\n";
    if (!why.empty()) text += why + "\n";
    text += "in Directory: " + NormalPath(dataPath) + "\n";
    text += "If directory is incorrect, then edit RWv30.INI\n";
    text += "and change the 'Path$' variable.   \n";
    text += "Put the ROUTES3.LIB file into this directory.\n";
    text += "If ROUTES3.LIB does not exist, one will be created.\n";
    if (!keptAs.empty())
        text += "The unread ROUTES3.LIB will be kept as " + keptAs + " before routes are written.\n";
    text += "YES to exit Routewright, NO to continue.";
    return text;
}

// Example: with "ROUTES3.UNREAD" and "ROUTES3.UNREAD2" taken, the loop tries "ROUTES3.UNREAD3" and
// returns it.
std::string FreeKeepName(const std::string& dataDir) {
    std::string name = kRoutesUnreadName;
    for (int n = 2; PathTaken(dataDir + name); ++n) name = kRoutesUnreadName + Digits(n);
    return name;
}

std::string RoutesUnreadKeepName(const Session& session) {
    // Whatever opening finds there, readable or not, is kept; a name that opens nothing is not.
    ReadFailure why;
    // A read that fails for any reason other than a missing file, such as a file that exists but
    // cannot be opened, still counts as a file to keep.
    const bool exists = ReadWholeFile(session.DataPath(kRoutesFileName), &why).has_value() || !why.missing;
    return exists ? FreeKeepName(session.DataPath("")) : std::string();
}

namespace {

// The box saying the routes file was not read, naming the faulty line.
Problem readFailure(const Session& session, const Problem& p) {
    // Keeps the faulty line of p but replaces its text with the whole box, and names the file by
    // its data path.
    return Problem{session.DataPath(kRoutesFileName), p.line,
                   RoutesReadFailureText(session.settings.path, p.text, RoutesUnreadKeepName(session))};
}

}  // namespace

Outcome LoadRoutesFile(Session& session) {
    const std::string path = session.DataPath(kRoutesFileName);
    ReadFailure why;
    const auto lines = ReadTextLines(path, &why);
    // A missing file gives an empty reason, so the box shows no reason line; any other failure
    // names the file and what went wrong.
    if (!lines)
        return readFailure(session,
                           Problem{path, 0, why.missing ? std::string() : "ROUTES3.LIB " + why.what + "."});
    auto parsed = ParseRoutesLines(*lines);
    if (!parsed.ok()) return readFailure(session, parsed.problem());
    // Only a complete parse replaces the routes; on any failure above, the table is left as it
    // was.
    session.routes.Routes = std::move(parsed.value());
    // Route_Order is reset to its single slot 0, which TraceListedRoute never accepts as a list
    // position.
    session.routes.Route_Order.assign(1, 0);
    // The file has been read, so there is nothing left to move aside before a write.
    session.routes.keepUnreadAs.clear();
    return Outcome();
}

namespace {

constexpr const char* kWriter = "Write_Routes_file";

// Moves a routes file that was never read out of the way, under the name the read failure gave.
Outcome keepUnreadFile(Session& session, const std::string& path) {
    RouteTable& table = session.routes;
    // Nothing happens when no keep name is set or no file sits at the path.
    if (table.keepUnreadAs.empty() || !PathTaken(path)) return Outcome();
    // The name chosen when the read failed may have been taken since, and a fresh free name is
    // then picked.
    if (PathTaken(session.DataPath(table.keepUnreadAs)))
        table.keepUnreadAs = FreeKeepName(session.DataPath(""));
    // The file is moved rather than copied, so the unread file is out of the way before the new
    // file takes its name.
    if (Outcome moved = MoveFile(path, session.DataPath(table.keepUnreadAs)); !moved.ok())
        return ErrorProblem(kWriter, rw_errors::PathAccess(moved.problem().text), path);
    return Outcome();
}

}  // namespace

namespace {

Outcome routesWritable(const Session& session) {
    // The first route that cannot be written stops the write before any file is touched.
    for (const Route& route : session.routes.Routes) {
        if (auto what = RouteWriteProblem(route))
            return ErrorProblem(kWriter, rw_errors::PathAccess(*what), session.DataPath(kRoutesFileName));
    }
    return Outcome();
}

// The backup: the file as it was before this run first wrote it, else as it is.
Outcome makeBackup(Session& session, const std::string& path) {
    const RouteTable& table = session.routes;
    // After a store this run, the file on disk already holds stored routes, so the backup comes
    // from the snapshot taken before the first store. Otherwise it comes from the file itself.
    const bool before = table.storedThisRun ? table.fileBeforeStores.has_value() : FileExists(path);
    // With nothing to back up (no file before the stores, or none on disk), the call returns
    // FileNotFound, and WriteRoutesFile then writes no routes file.
    if (!before) return ErrorProblem(kWriter, rw_errors::FileNotFound(), path);
    const std::string backup = session.DataPath(kRoutesBackupName);
    const Outcome made =
        table.storedThisRun ? WriteFileAtomic(backup, *table.fileBeforeStores) : CopyFileOver(path, backup);
    if (!made.ok()) return ErrorProblem(kWriter, rw_errors::PathAccess(made.problem().text), backup);
    return Outcome();
}

Outcome writeTable(Session& session, const std::string& path) {
    // The unread file is moved aside first, so the atomic write does not replace it.
    if (auto kept = keepUnreadFile(session, path); !kept.ok()) return kept;
    if (Outcome written = WriteFileAtomic(path, RoutesFileText(session.routes)); !written.ok())
        return ErrorProblem(kWriter, rw_errors::PathAccess(written.problem().text), path);
    // Cleared only after a successful write, so a failed write keeps the plan to move the file
    // aside on the next try.
    session.routes.keepUnreadAs.clear();
    return Outcome();
}

}  // namespace

Outcome WriteRoutesFile(Session& session, bool backup) {
    // Every route is checked before the backup, so a refused route leaves both the file and its
    // backup as they were.
    if (auto writable = routesWritable(session); !writable.ok()) return writable;
    const std::string path = session.DataPath(kRoutesFileName);
    // An unread file is not backed up: it is kept whole under its own name, and the older backup,
    // perhaps the last good copy, stays.
    const bool unread = !session.routes.keepUnreadAs.empty() && PathTaken(path);
    if (backup && !unread) {
        if (auto made = makeBackup(session, path); !made.ok()) return made;
    }
    if (auto written = writeTable(session, path); !written.ok()) return written;
    // Cleared only when the file is written; any failure above returns with Routes_Changed
    // unchanged.
    session.Routes_Changed = 0;
    return Outcome();
}

Outcome StoreRoutesFile(Session& session) {
    if (auto writable = routesWritable(session); !writable.ok()) return writable;
    RouteTable& table = session.routes;
    const std::string path = session.DataPath(kRoutesFileName);
    // storedThisRun is set below only when the write succeeds, so a failed first store takes the
    // snapshot again next time.
    if (!table.storedThisRun) {
        // An unread file is kept under its own name and never backed up.
        table.fileBeforeStores =
            table.keepUnreadAs.empty() && FileExists(path) ? ReadWholeFile(path) : std::nullopt;
    }
    if (auto written = writeTable(session, path); !written.ok()) return written;
    // From now on makeBackup uses fileBeforeStores, not the file on disk.
    table.storedThisRun = true;
    return Outcome();
}
