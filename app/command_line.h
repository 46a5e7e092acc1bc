#pragma once
#include <optional>
#include <string>
#include <vector>

// The program's command line: `routewright [--home DIR]`.
struct CommandLine {
    std::string home;        // absolute, ending in "/"
    bool homeGiven = false;  // --home was on the command line
};

// Reads the arguments after the program name. Without --home the home directory is `currentDir`.
// Nothing on bad usage (an unknown argument, --home without a directory).
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::string& currentDir);
