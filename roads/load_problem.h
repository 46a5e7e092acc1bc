#pragma once
#include <string>

// Why a data file could not be taken in: the file (name or full path), the 1-based line where the
// fault shows (0 when the file cannot be opened at all) and what is wrong there.
struct LoadProblem {
    std::string file;
    int line = 0;
    std::string what;
};

// "Line 12: <what>", the line the message boxes add below their first line.
inline std::string ProblemLineText(const LoadProblem& p) {
    return "Line " + std::to_string(p.line) + ": " + p.what;
}
