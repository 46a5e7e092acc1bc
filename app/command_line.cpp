/*
 * Turns the argument list into a CommandLine where every argument must be a --home option, either
 * split or joined with "=". The last one given wins, and anything else gives nothing. asHome makes
 * each directory absolute against the current directory, normalises it and ends it in a slash.
 */
#include "app/command_line.h"

#include <filesystem>

namespace {

std::string asHome(const std::string& dir, const std::string& currentDir) {
    std::filesystem::path p(dir);
    if (p.is_relative()) p = std::filesystem::path(currentDir) / p;
    std::string s = p.lexically_normal().string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            const std::string& currentDir) {
    CommandLine cl;
    cl.home = asHome(currentDir, currentDir);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size() && !args[i + 1].empty()) {
            cl.home = asHome(args[++i], currentDir);
            cl.homeGiven = true;
        } else if (args[i].rfind("--home=", 0) == 0 && args[i].size() > 7) {
            cl.home = asHome(args[i].substr(7), currentDir);
            cl.homeGiven = true;
        } else {
            return std::nullopt;
        }
    }
    return cl;
}
