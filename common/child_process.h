#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Runs a program found on PATH with its arguments, without a shell (no word splitting or quoting of
// file names), and collects what it writes.
struct ChildOutput {
    bool started = false;  // false: the program could not be run (`error` says why)
    int status = -1;       // exit status; -1 when it was stopped by a signal
    std::string out;       // standard output, at most `maxBytes`
    std::string err;       // standard error, its first few kilobytes
    std::string error;
};

ChildOutput RunProgram(const std::vector<std::string>& argv, size_t maxBytes);
