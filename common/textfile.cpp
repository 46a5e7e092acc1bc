#include "common/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <strings.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    auto contents = ReadWholeFile(path);
    if (!contents) return std::nullopt;
    std::vector<std::string> lines;
    const std::string& s = *contents;
    size_t start = 0;
    while (start < s.size()) {
        size_t nl = s.find('\n', start);
        size_t end = nl == std::string::npos ? s.size() : nl;
        size_t len = end - start;
        if (len > 0 && s[start + len - 1] == '\r') --len;
        lines.emplace_back(s, start, len);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error) {
    const std::string target = ResolvePath(path);
    const std::string temp = target + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    int savedErrno = errno;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        if (error) *error = std::strerror(savedErrno ? savedErrno : EIO);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        if (error) *error = std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

namespace {

// Finds `name` inside `dir`, first as spelled, then ignoring letter case.
std::optional<std::string> matchComponent(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return name;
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

    const bool trailingSlash = path.back() == '/';
    fs::path p(path);
    fs::path resolved = p.is_absolute() ? p.root_path() : fs::path();
    std::vector<std::string> parts;
    for (const auto& part : p.relative_path()) {
        if (!part.empty()) parts.push_back(part.string());
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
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

bool CopyFileOver(const std::string& from, const std::string& to, std::string* error) {
    auto contents = ReadWholeFile(from);
    if (!contents) {
        if (error) *error = "File not found";
        return false;
    }
    return WriteFileAtomic(to, *contents, error);
}
