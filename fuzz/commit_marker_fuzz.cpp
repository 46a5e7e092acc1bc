// The commit marker an import leaves in a folder while it replaces the road files (".rwcommit"): the
// reader carries out the renames it names at the next start, so whatever the bytes, it must refuse the
// text or name only staged copies of the import's own form and targets they stand for.
#include <filesystem>

#include "common/file_set.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = "/data/region";
    std::string staging;
    const auto moves = ParseCommitMarker(fuzz::Text(data, size), folder, &staging);
    if (!moves) return 0;
    const std::string suffix = ".rwimport-new";
    for (const CommitMove& m : *moves) {
        const std::filesystem::path target(m.target);
        if (m.staged == m.target + suffix && target.is_absolute()) continue;
        const bool inFolder = target.parent_path() == folder &&
                              m.staged == folder + "/" + staging + "/" + target.filename().string();
        const std::string name = target.filename().string();
        if (!inFolder || name.empty() || name == "." || name == ".." ||
            staging.find('/') != std::string::npos)
            fuzz::Fail("commit_marker", "a move outside its form: " + m.staged + " -> " + m.target);
    }
    return 0;
}
