#include "osm/region_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/file_write.h"

namespace fs = std::filesystem;

namespace {

bool makeStaging(const std::string& folder, std::string& staging, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "Cannot make the folder " + folder + ": " + ec.message() + ".";
        return false;
    }
    std::string pattern = (fs::path(folder) / ".rwimport-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "Cannot write into the folder " + folder + ".";
        return false;
    }
    staging = pattern;
    return true;
}

}  // namespace

bool PlaceFiles(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                std::string& error) {
    std::string staging;
    if (!makeStaging(folder, staging, error)) return false;
    bool ok = true;
    std::string why;
    // A target that is no file (a folder of that name) would stop the moves half-way: refuse it first.
    for (const auto& file : files) {
        std::error_code ec;
        const fs::path target = fs::path(folder) / file.first;
        if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) {
            error = target.string() + " is not a file. Nothing was changed.";
            ok = false;
        }
    }
    for (const auto& [name, text] : files) {
        if (!ok) break;
        ok = WriteFileAtomic((fs::path(staging) / name).string(), text, &why);
        if (!ok) {
            error = "Cannot write " + name + " in " + folder + ": " + why + ". Nothing was changed.";
            break;
        }
    }
    for (const auto& file : files) {
        if (!ok) break;
        ok = MoveFile((fs::path(staging) / file.first).string(), (fs::path(folder) / file.first).string(),
                      &why);
        if (!ok) error = "Cannot move " + file.first + " into " + folder + ": " + why + ".";
    }
    std::error_code ec;
    fs::remove_all(staging, ec);
    return ok;
}
