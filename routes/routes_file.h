#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/problem.h"
#include "common/route_model.h"

struct Session;

constexpr const char* kRoutesFileName = "ROUTES3.LIB";
constexpr const char* kRoutesBackupName = "ROUTES3.BAK";
// A routes file that could not be read is kept under this name (then "ROUTES3.UNREAD2", ...).
constexpr const char* kRoutesUnreadName = "ROUTES3.UNREAD";

// Reads the lines of a routes file (line ends already removed). Titles are padded or cut to 80
// characters, numbers upper-cased; the entries of a route are read as free-form integers separated by
// blanks, commas or line ends, exactly as many as its count says. Blank lines at the end are ignored.
// The routes read, or the first problem met: its line where reading stopped, its text led by "Line N: ".
Result<std::vector<Route>> ParseRoutesLines(const std::vector<std::string>& lines);

// Reads a number line into `route` (number as written, miles, feet) and its entry `count`; says what is
// wrong when the count is outside 1..320 or miles or feet could not be written back in their columns.
std::optional<std::string> ReadNumberLine(const std::string& line, Route& route, long& count);

// Why the route's miles or feet do not fit their columns of the number line; nothing when they do.
std::optional<std::string> NumberLineFieldProblem(const Route& route);

// True for text holding a character below a blank or DEL: such a character in a route number would
// break the line it is written on.
bool HasControlCharacter(const std::string& text);

// Why a route cannot be written so that the file reads back (a number with control characters, a
// title with a line break, a count or entry out of range, miles or feet too wide); nothing when it can.
std::optional<std::string> RouteWriteProblem(const Route& route);

// The number line of a route: number, miles "F8.1", feet "F8.0", entry count "I4" (47 characters).
std::string RouteNumberLine(const Route& route);

// The entry lines of a route: "I5" each, 16 to a line, the last line holding the rest.
std::vector<std::string> RouteEntryLines(const Route& route);

// The order the file lists the routes in: ascending number by character code, equal numbers in table
// order. Holds 1-based route indexes; the table itself is not reordered.
std::vector<int> RoutesFileOrder(const RouteTable& table);

// The exact text of the routes file for a table, every line ended by CR LF.
std::string RoutesFileText(const RouteTable& table);

// The box shown when the routes file cannot be read; `why` (when not empty) adds a line naming what was
// wrong, and `keptAs` one saying where an existing file that was not read will be kept.
std::string RoutesReadFailureText(const std::string& dataPath, const std::string& why,
                                  const std::string& keptAs = std::string());

// The first of "ROUTES3.UNREAD", "ROUTES3.UNREAD2", ... not taken in the folder `dataDir` (ending in "/").
std::string FreeKeepName(const std::string& dataDir);

// Where an existing routes file that could not be read will be kept ("ROUTES3.UNREAD", ...); empty when
// there is no file in the data directory.
std::string RoutesUnreadKeepName(const Session& session);

// Replaces the route table with the routes file of the data directory. When it cannot be read the table
// stays as it was and the problem's text is the box that says so (RoutesReadFailureText), its line the
// faulty line (0 when the file is missing or unreadable).
Outcome LoadRoutesFile(Session& session);

// Rewrites the routes file from the table, first copying the file to ROUTES3.BAK when `backup` is set.
// Done: Routes_Changed is 0. The problem's text is the error box; Routes_Changed then stays as it was.
Outcome WriteRoutesFile(Session& session, bool backup);

// Writes the routes file from the table at once, without a backup, so a route is on disk when its save
// answers; Routes_Changed stays set, so leaving still asks about the backup, which is then made from the
// file as it was before the first such write.
Outcome StoreRoutesFile(Session& session);
