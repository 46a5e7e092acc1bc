/*
 * Maps stored paths onto this file system. ResolvePath turns backslashes into slashes and returns
 * the path at once if it exists. Otherwise it rebuilds the path one component at a time through
 * matchComponent, which ignores letter case, and it stops matching at the first component it
 * cannot find. FileExists and PathTaken resolve the path before testing it. NormalPath works only
 * on the text and never touches the disk.
 */
#include "common/path_resolve.h"

#include <strings.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Finds `name` inside `dir`, first as spelled, then ignoring letter case.
std::optional<std::string> matchComponent(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // Checking the exact spelling first avoids listing the folder. When several entries differ
    // only by case, the first one in directory order is taken.
    if (fs::exists(dir / name, ec)) return name;
    // An empty `dir` means a relative path at its first component, so the current folder is
    // listed.
    for (const auto& entry : fs::directory_iterator(dir.empty() ? fs::path(".") : dir, ec)) {
        std::string candidate = entry.path().filename().string();
        if (candidate.size() == name.size() && strcasecmp(candidate.c_str(), name.c_str()) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::string ResolvePath(const std::string& stored) {
    std::string path = stored;
    for (char& c : path)
        if (c == '\\') c = '/';
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec)) return path;

    // The trailing slash is noted here because the loop below drops the empty last component, and
    // it is added back at the end.
    const bool trailingSlash = path.back() == '/';
    fs::path p(path);
    fs::path resolved = p.is_absolute() ? p.root_path() : fs::path();
    std::vector<std::string> parts;
    for (const auto& part : p.relative_path()) {
        if (!part.empty()) parts.push_back(part.string());
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        // "." and ".." are kept as written, not looked up in the folder.
        if (name == "." || name == "..") {
            resolved /= name;
            continue;
        }
        auto match = matchComponent(resolved, name);
        if (!match) {
            // Nothing further can exist: keep the rest as spelled.
            for (size_t k = i; k < parts.size(); ++k) resolved /= parts[k];
            break;
        }
        resolved /= *match;
    }
    std::string out = resolved.string();
    if (trailingSlash && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(path), ec);
}

bool PathTaken(const std::string& path) {
    std::error_code ec;
    // symlink_status makes a broken link count as taken, while FileExists follows links.
    return fs::exists(fs::symlink_status(ResolvePath(path), ec));
}

std::string NormalPath(const std::string& path) {
    if (path.empty()) return path;
    std::string out = fs::path(path).lexically_normal().string();
    // Guards against an empty result, so the path is never returned as empty text.
    if (out.empty()) out = ".";
    if (path.back() == '/' && out.back() != '/') out += '/';
    return out;
}
