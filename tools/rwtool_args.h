#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/rwtool.h"

// What a command's usage line allows, read from the line itself so the help and the checks never
// disagree: "trace [--track] NUMBER [--data DIR]" has the flag --track, the option --data with a value
// and one plain argument NUMBER; names in brackets are optional, "< TEXT" is standard input.
struct UsageForm {
    std::map<std::string, bool> options;  // name -> takes a value
    std::vector<std::string> required;    // plain arguments, by the names the usage gives them
    std::vector<std::string> optional;
};

UsageForm ParseUsage(const std::string& usage);

// Splits "--name=value" into two arguments and takes --home as --data, the program's own name for it.
void NormalizeArgs(ToolArgs& args, const UsageForm& form);

// What is wrong with the arguments as the usage line reads them: an unknown option, an option without
// its value, a missing or extra argument. Nothing when they fit.
std::optional<std::string> CheckArgs(const ToolArgs& args, const UsageForm& form);

// True when the arguments ask for the command's help (--help or -h in place of an argument).
bool WantsHelp(const ToolArgs& args, const UsageForm& form);
