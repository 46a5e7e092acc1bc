#pragma once
// Shared by the fuzz targets: turning the fuzzer's bytes into what each reader takes, and stopping
// loudly when a round trip through reader and writer does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/file_read.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Control characters and NULs shown as \xNN, so a message stays on its line and is printed whole.
inline std::string Visible(const std::string& s) {
    std::string out;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// Prints what went wrong and aborts, so the fuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* target, const std::string& what) {
    std::fprintf(stderr, "\n== %s round trip: %s\n", target, Visible(what).c_str());
    std::abort();
}

// The first written text and the rewrite of what was read back must be equal byte for byte.
inline void SameBytes(const char* target, const std::string& first, const std::string& second) {
    if (first == second) return;
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    const size_t from = at > 40 ? at - 40 : 0;
    Fail(target, "write -> read -> write differs at byte " + std::to_string(at) + ": first \"" +
                     first.substr(from, 80) + "\", second \"" + second.substr(from, 80) + "\"");
}

}  // namespace fuzz
