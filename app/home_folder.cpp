#include "app/home_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "RWv30.INI";

std::string asFolder(fs::path p) {
    std::string s = p.lexically_normal().string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

bool holdsSettings(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / kSettingsFile, ec);
}

// Copies what `from` holds into `to` but the entry named `leave`, keeping what `to` already holds.
void copyInto(const fs::path& from, const fs::path& to, const std::string& leave, std::error_code& ec) {
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == leave) continue;
        fs::copy(it->path(), to / it->path().filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    }
}

// The example's map, when the build drew one; `.made` only tells the build it is done.
std::optional<std::string> copyMaps(const std::string& maps, const std::string& home) {
    std::error_code ec;
    if (maps.empty() || !fs::is_directory(maps, ec)) return std::nullopt;
    copyInto(maps, home, ".made", ec);
    if (ec) return "The example map could not be copied from " + maps + " into " + home + ": " + ec.message();
    return std::nullopt;
}

}  // namespace

std::string ChooseHome(const HomeEnvironment& env) {
    if (!env.rwHome.empty()) {
        fs::path p(env.rwHome);
        if (p.is_relative()) p = fs::path(env.currentDir) / p;
        return asFolder(p);
    }
    if (holdsSettings(env.currentDir) || env.userHome.empty()) return asFolder(env.currentDir);
    return asFolder(fs::path(env.userHome) / "Routewright");
}

std::vector<ExampleFolder> ExampleFolders(const std::string& programDir, const std::string& installedData,
                                          const std::string& sourceExample, const std::string& sourceMaps) {
    const fs::path share = fs::path(programDir) / installedData;
    std::vector<ExampleFolder> out{{asFolder(share / "example"), asFolder(share / "example-maps")}};
    if (!sourceExample.empty())
        out.push_back({asFolder(sourceExample), sourceMaps.empty() ? std::string() : asFolder(sourceMaps)});
    return out;
}

std::optional<std::string> MakeHomeFolder(const std::string& home,
                                          const std::vector<ExampleFolder>& examples) {
    if (holdsSettings(home)) return std::nullopt;
    for (const ExampleFolder& example : examples) {
        if (!holdsSettings(example.data)) continue;
        std::error_code ec;
        fs::create_directories(home, ec);
        if (!ec) copyInto(example.data, home, kSettingsFile, ec);
        if (ec)
            return "The home folder " + home + " could not be made from " + example.data + ": " +
                   ec.message();
        // A map that cannot be copied leaves the program without its map, not without its home.
        const auto mapProblem = copyMaps(example.maps, home);
        fs::copy(fs::path(example.data) / kSettingsFile, fs::path(home) / kSettingsFile,
                 fs::copy_options::skip_existing, ec);
        if (ec)
            return "The home folder " + home + " could not be made from " + example.data + ": " +
                   ec.message();
        return mapProblem;
    }
    // No example at hand: the program starts on an empty folder and writes its defaults there.
    std::error_code ec;
    fs::create_directories(home, ec);
    if (ec) return "The home folder " + home + " could not be made: " + ec.message();
    return std::nullopt;
}
