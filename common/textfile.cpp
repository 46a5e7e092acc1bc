/*
 * Joins lines into one text, each line ending in CR LF, the last included.
 */
#include "common/textfile.h"

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}
