#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/problem.h"
#include "common/settings.h"

struct Session;

// Result of overlaying settings-file lines on a record.
struct IniParse {
    int recognised = 0;  // entries that count towards an up-to-date file
    // The first value out of range, with its line; it is not stored (the record keeps what it held).
    Outcome firstFault;
};

// Overlays the lines of a settings file on `settings` (which holds the defaults) and counts the
// recognised entries. Stops at the first line beginning with "End".
IniParse ParseIniLines(const std::vector<std::string>& lines, Settings& settings);

// The exact text of the settings file for `settings`, lines ended by CR LF.
std::string IniFileText(const Settings& settings);

// Reads home/RWv30.INI into session.settings. A file that is missing, out of date or holding a value out
// of range gives the problem whose text is the box telling the user (the file is then to be rewritten
// from the record).
Outcome LoadIniFile(Session& session);

// Rewrites home/RWv30.INI from session.settings unless it already holds them as written; the
// problem's text is the error box.
Outcome WriteIniFile(const Session& session);
