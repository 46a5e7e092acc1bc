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

std::vector<std::string> ExampleFolders(const std::string& programDir, const std::string& sourceExample) {
    std::vector<std::string> out{asFolder(fs::path(programDir) / ".." / "share" / "routewright" / "example")};
    if (!sourceExample.empty()) out.push_back(asFolder(sourceExample));
    return out;
}

std::optional<std::string> MakeHomeFolder(const std::string& home, const std::vector<std::string>& examples) {
    if (holdsSettings(home)) return std::nullopt;
    for (const std::string& example : examples) {
        if (!holdsSettings(example)) continue;
        std::error_code ec;
        fs::create_directories(home, ec);
        if (!ec) fs::copy(example, home, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
        if (ec) return "The home folder " + home + " could not be made from " + example + ": " + ec.message();
        return std::nullopt;
    }
    // No example at hand: the program starts on an empty folder and writes its defaults there.
    std::error_code ec;
    fs::create_directories(home, ec);
    if (ec) return "The home folder " + home + " could not be made: " + ec.message();
    return std::nullopt;
}
