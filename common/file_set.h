#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/problem.h"

// Replacing a set of files in one folder as one step, so that a kill or a crash at any moment leaves
// the whole old set or the whole new set, never a mix:
//   1. every new file is written and flushed into a staging folder `.rwimport-XXXXXX` beside the
//      targets (or, for a target that is a symbolic link, beside the file the link names, so the link
//      stays and the rename stays on one file system);
//   2. the caller may read the staged files back and refuse them;
//   3. a commit marker `.rwcommit` naming the staged files is written and flushed: from here on the new
//      set is decided;
//   4. the staged files are renamed over the targets, then the marker and the staging folder go.
// Whoever opens the folder next settles it first (SettleFolder): a marker left by a killed replacement
// is carried out to the end, and staging folders of replacements that died before their marker are
// removed. Replacements and settling hold an exclusive lock on the folder, so neither ever sees a
// replacement that is still running as a dead one.

constexpr const char* kCommitMarkerName = ".rwcommit";

struct FileSetOptions {
    // Reads the staged files back before anything is replaced: given each file's name, `staged` gives
    // the path of its staged copy. A problem refuses the set; its text is the reason.
    std::function<Outcome(const std::function<std::string(const std::string&)>& staged)> check;
    // Called after each step that is on the disk (a staged file, the marker, each rename, the marker's
    // removal), so tests can stop the process there.
    std::function<void()> afterStep;
};

// Replaces (or first writes) `files` (name, contents) in `folder`, made when missing. A problem when
// anything fails before the marker; the folder then holds what it held before.
Outcome ReplaceFileSet(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& files,
                       const FileSetOptions& options);

// Finishes or clears what a killed replacement left in `folder`. A problem when a marker is there but
// cannot be carried out (a read-only folder, a damaged marker); the files must then not be read.
Outcome SettleFolder(const std::string& folder);

// One rename of a commit marker: the staged copy and the file it replaces.
struct CommitMove {
    std::string staged;
    std::string target;
};

// The moves a commit marker's text stands for in `folder`; nothing when the text is not a marker this
// program wrote (only staging-folder names and `*.rwimport-new` files beside link targets are taken).
std::optional<std::vector<CommitMove>> ParseCommitMarker(std::string_view text, const std::string& folder,
                                                         std::string* staging = nullptr);
