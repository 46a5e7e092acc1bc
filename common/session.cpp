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

std::string Session::DataPath(const std::string& name) const { return joinDir(home, settings.path, name); }

std::string Session::ListingPath(const std::string& name) const { return joinDir(home, settings.Lpath, name); }

Rgb Palette(int n) {
    static const Rgb kPalette[16] = {{0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                     {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                     {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
                                     {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    if (n < 0 || n > 15) return {0, 0, 0};
    return kPalette[n];
}
