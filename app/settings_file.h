#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/settings.h"

struct Session;
struct Platform;

// A value the record cannot hold: the 1-based line and what is wrong.
struct IniProblem {
    int line = 0;
    std::string what;
};

// Result of overlaying settings-file lines on a record.
struct IniParse {
    int recognised = 0;  // entries that count towards an up-to-date file
    // The first value out of range; it is not stored (the record keeps what it held).
    std::optional<IniProblem> problem;
};

// Overlays the lines of a settings file on `settings` (which holds the defaults) and counts the
// recognised entries. Stops at the first line beginning with "End".
IniParse ParseIniLines(const std::vector<std::string>& lines, Settings& settings);

// The exact text of the settings file for `settings`, lines ended by CR LF.
std::string IniFileText(const Settings& settings);

enum class IniOutcome { Continue, EndProgram };

// Reads home/RWv30.INI into session.settings. When the file is missing or out of date the user is
// told, the file is rewritten from the record and (on OK) opened in the editor; the program then ends.
IniOutcome Read_INI_file(Session& session, Platform& platform);

// Rewrites home/RWv30.INI from session.settings; a failure goes to the error reporter.
bool Write_INI_file(Session& session, Platform& platform);
