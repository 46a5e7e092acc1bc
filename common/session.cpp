#include "common/session.h"

#include "common/textfile.h"

namespace {
std::string joinDir(const std::string& home, const std::string& dir, const std::string& name) {
    std::string d = dir;
    for (char& c : d)
        if (c == '\\') c = '/';
    // A relative directory in the settings file is taken from the home directory.
    if (!d.empty() && d[0] != '/') d = home + d;
    if (!d.empty() && d.back() != '/') d += '/';
    return ResolvePath(NormalPath(d + name));
}
}  // namespace

std::string Session::DataPath(const std::string& name) const {
    return joinDir(home, settings.path, name);
}

std::string Session::ListingPath(const std::string& name) const {
    return joinDir(home, settings.Lpath, name);
}
