/*
 * Carries out the folder-replacement protocol. ReplaceFileSet takes the folder lock, settles
 * whatever a killed run left, refuses targets that are not files, stages every file into a fresh
 * mkdtemp folder, and lets the caller's check read them back. It then writes the commit marker and
 * renames through applyMoves. SettleFolder does only the settling, under the same lock. The
 * marker's text, written by markerText and read back by ParseCommitMarker, is the only state
 * passed from a run to the one that finishes it: a header line, a staging line, then one file or
 * link line per move.
 */
#include "common/file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "common/file_read.h"
#include "common/file_write.h"

namespace fs = std::filesystem;

namespace {

// removeLeftovers deletes any folder with this prefix, and ParseCommitMarker accepts only staging
// names that carry it.
constexpr const char* kStagingPrefix = ".rwimport-";
// The staged copy for a linked target lies beside the file the link names and ends with this
// suffix. ParseCommitMarker strips the suffix to get that file back.
constexpr const char* kLinkStagedSuffix = ".rwimport-new";
// A marker whose first line differs is refused as not this program's.
constexpr const char* kMarkerHeader = "Routewright import commit";

// An exclusive lock on the folder for as long as the object lives; the system drops it when the
// process dies, so a killed replacement never blocks the next one.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Waits until any other holder lets go; a wait broken by a signal is started again.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    // Flushes the folder's entries, so the renames and the marker's removal outlast a crash.
    void Sync() const { ::fsync(fd_); }

  private:
    int fd_;
};

bool startsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool plainName(std::string_view name) {
    // The name must be a single entry of the folder: not empty, not "." or "..", and without a
    // slash.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

void step(const FileSetOptions& options) {
    if (options.afterStep) options.afterStep();
}

// Carries out a decided set: renames whatever is still staged, then drops the marker and the staging.
// Moves already made by an earlier, killed run find nothing staged and are passed over.
Outcome applyMoves(const std::vector<CommitMove>& moves, const std::string& folder,
                   const std::string& staging, const FolderLock& lock, const FileSetOptions& options) {
    for (const CommitMove& move : moves) {
        struct stat st {};
        // A staged copy that is gone was already renamed by an earlier run, so rerunning the moves
        // is harmless.
        if (::lstat(move.staged.c_str(), &st) != 0) continue;
        if (Outcome moved = MoveFile(move.staged, move.target); !moved.ok())
            return Problem{folder, 0,
                           "Cannot move the new " + fs::path(move.target).filename().string() + " into " +
                               folder + ": " + moved.problem().text + "."};
        step(options);
    }
    // The marker goes only after every rename. A kill before this point leaves it, and the next
    // settle repeats the remaining moves.
    const fs::path marker = fs::path(folder) / kCommitMarkerName;
    if (::unlink(marker.c_str()) != 0 && errno != ENOENT)
        return Problem{marker.string(), 0, "Cannot remove " + marker.string() + "."};
    lock.Sync();
    step(options);
    std::error_code ec;
    // Errors are ignored here; a staging folder left behind is removed by the next settle.
    if (!staging.empty()) fs::remove_all(fs::path(folder) / staging, ec);
    return {};
}

// Staging folders and marker temporaries in the folder: with the lock held, none belongs to a live run.
void removeLeftovers(const std::string& folder) {
    std::error_code ec;
    const std::string markerTemp = std::string(kCommitMarkerName) + ".rwtmp";
    // Entries are gathered first and removed afterwards, so the directory is not changed while it
    // is being iterated.
    std::vector<fs::path> dead;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // A name with the staging prefix counts only when it is a directory.
        if ((startsWith(name, kStagingPrefix) && entry.is_directory(typeError)) ||
            startsWith(name, markerTemp))
            dead.push_back(entry.path());
    }
    for (const auto& path : dead) fs::remove_all(path, ec);
}

Outcome settleLocked(const std::string& folder, const FolderLock& lock) {
    const std::string markerPath = (fs::path(folder) / kCommitMarkerName).string();
    ReadFailure why;
    const auto text = ReadWholeFile(markerPath, &why);
    if (text) {
        std::string staging;
        const auto moves = ParseCommitMarker(*text, folder, &staging);
        if (!moves)
            return Problem{markerPath, 0,
                           "The folder " + folder + " holds " + kCommitMarkerName +
                               ", which is not the mark of an import cut short; remove it to go on."};
        // Empty options: when settling, there is no check and no afterStep.
        if (Outcome applied = applyMoves(*moves, folder, staging, lock, {}); !applied.ok()) return applied;
    } else if (!why.missing) {
        return Problem{markerPath, 0, "The import mark " + markerPath + " " + why.what + "."};
    }
    // Runs after the marker is carried out, so its staging folder is used before it is cleared.
    removeLeftovers(folder);
    return {};
}

std::string markerText(const std::string& staging, const std::vector<CommitMove>& moves) {
    // For example: the header, "staging .rwimport-ab12cd", then "file roads.dat" or "link <staged
    // path>" per move.
    std::string text = std::string(kMarkerHeader) + "\nstaging " + staging + "\n";
    for (const CommitMove& move : moves) {
        if (endsWith(move.staged, kLinkStagedSuffix))
            text += "link " + move.staged + "\n";
        else
            text += "file " + fs::path(move.target).filename().string() + "\n";
    }
    return text;
}

// The file a new copy is staged for: a link is written through to the file it names.
CommitMove stageFor(const std::string& folder, const std::string& staging, const std::string& name) {
    const fs::path given = fs::path(folder) / name;
    std::error_code ec;
    // The staged copy is placed beside the link's target, so the rename replaces that file and the
    // link itself stays.
    if (fs::is_symlink(given, ec)) {
        const std::string target = WriteTarget(given.string());
        return {target + kLinkStagedSuffix, target};
    }
    return {(fs::path(folder) / staging / name).string(), given.string()};
}

Outcome writeStaged(const CommitMove& move, const std::string& contents) {
    // A line break would split the marker's one-line-per-move text.
    if (move.target.find_first_of("\r\n") != std::string::npos)
        return Problem{move.target, 0, "its path holds a line break"};
    if (Outcome written = WriteFileAtomic(move.staged, contents); !written.ok()) return written;
    // The new file keeps the permission bits of the one it replaces.
    struct stat old {};
    // stat follows links, so a linked target passes on its own file's bits. With no old file, the
    // new file keeps the bits it was written with.
    if (::stat(move.target.c_str(), &old) == 0) ::chmod(move.staged.c_str(), old.st_mode & 07777);
    return {};
}

void dropStaged(const std::string& folder, const std::string& staging, const std::vector<CommitMove>& moves) {
    std::error_code ec;
    for (const CommitMove& move : moves)
        if (endsWith(move.staged, kLinkStagedSuffix)) fs::remove(move.staged, ec);
    fs::remove_all(fs::path(folder) / staging, ec);
}

Outcome refusedTarget(const std::string& folder,
                      const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& file : files) {
        std::error_code ec;
        const fs::path target = fs::path(folder) / file.first;
        // exists and is_regular_file follow links, so a link to a regular file passes.
        if (fs::exists(target, ec) && !fs::is_regular_file(target, ec))
            return Problem{target.string(), 0, target.string() + " is not a file. Nothing was changed."};
    }
    return {};
}

Outcome stageAll(const std::string& folder, const std::string& staging,
                 const std::vector<std::pair<std::string, std::string>>& files, const FileSetOptions& options,
                 std::vector<CommitMove>& moves) {
    for (const auto& [name, contents] : files) {
        // The move is recorded before writing, so dropStaged can also remove a link copy that was
        // only partly written.
        moves.push_back(stageFor(folder, staging, name));
        if (Outcome written = writeStaged(moves.back(), contents); !written.ok())
            return Problem{moves.back().target, 0,
                           "Cannot write " + name + " in " + folder + ": " + written.problem().text +
                               ". Nothing was changed."};
        step(options);
    }
    if (!options.check) return {};
    std::map<std::string, std::string> staged;
    // moves[i] belongs to files[i], since one move is pushed per file in order. For a duplicate
    // name, the later path wins.
    for (size_t i = 0; i < files.size(); ++i) staged[files[i].first] = moves[i].staged;
    // A name that was not staged gets an empty path.
    Outcome checked = options.check([&](const std::string& name) { return staged[name]; });
    if (checked.ok()) return checked;
    Problem refused = checked.problem();
    refused.text += " Nothing was changed.";
    return refused;
}

}  // namespace

std::optional<std::vector<CommitMove>> ParseCommitMarker(std::string_view text, const std::string& folder,
                                                         std::string* stagingOut) {
    const std::vector<std::string> lines = SplitLines(std::string(text));
    if (lines.size() < 2 || lines[0] != kMarkerHeader || !startsWith(lines[1], "staging "))
        return std::nullopt;
    // 8 is the length of "staging ".
    const std::string staging = lines[1].substr(8);
    if (!plainName(staging) || !startsWith(staging, kStagingPrefix)) return std::nullopt;
    std::vector<CommitMove> moves;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        if (startsWith(line, "file ") && plainName(line.substr(5))) {
            const std::string name = line.substr(5);
            moves.push_back(
                {(fs::path(folder) / staging / name).string(), (fs::path(folder) / name).string()});
        } else if (startsWith(line, "link /") &&
                   line.size() > 5 + std::string_view(kLinkStagedSuffix).size() + 1 &&
                   endsWith(line, kLinkStagedSuffix)) {
            const std::string staged = line.substr(5);
            moves.push_back(
                {staged, staged.substr(0, staged.size() - std::string_view(kLinkStagedSuffix).size())});
        } else {
            // Any other line refuses the whole marker, so nothing is renamed from damaged text.
            return std::nullopt;
        }
    }
    if (stagingOut) *stagingOut = staging;
    return moves;
}

Outcome SettleFolder(const std::string& folder) {
    const FolderLock lock(folder);
    // A folder that cannot be opened has nothing left in it to settle.
    if (!lock.Held()) return {};  // no folder, nothing left in it
    return settleLocked(folder, lock);
}

Outcome ReplaceFileSet(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& files,
                       const FileSetOptions& options) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const FolderLock lock(folder);
    if (ec || !lock.Held())
        return Problem{folder, 0,
                       "Cannot make the folder " + folder + (ec ? ": " + ec.message() : std::string()) + "."};
    // A killed run is finished before anything new is staged, so its marker is never overwritten.
    if (Outcome settled = settleLocked(folder, lock); !settled.ok()) return settled;
    if (Outcome refused = refusedTarget(folder, files); !refused.ok()) return refused;
    // mkdtemp replaces the XXXXXX with characters that make a new, unique folder name.
    std::string pattern = (fs::path(folder) / (std::string(kStagingPrefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return Problem{folder, 0, "Cannot write into the folder " + folder + "."};
    const std::string staging = fs::path(pattern).filename().string();
    std::vector<CommitMove> moves;
    Outcome staged = stageAll(folder, staging, files, options, moves);
    if (staged.ok()) {
        // The marker is written only after every file is staged and checked. Its write decides the
        // new set.
        const Outcome marked =
            WriteFileAtomic((fs::path(folder) / kCommitMarkerName).string(), markerText(staging, moves));
        if (!marked.ok())
            staged = Problem{folder, 0,
                             "Cannot write into the folder " + folder + ": " + marked.problem().text +
                                 ". Nothing was changed."};
    }
    // On a failure before the marker, the targets are untouched and only the staged copies are
    // removed.
    if (!staged.ok()) {
        dropStaged(folder, staging, moves);
        return staged;
    }
    step(options);
    return applyMoves(moves, folder, staging, lock, options);
}
