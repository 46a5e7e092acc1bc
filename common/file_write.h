#pragma once
#include <string>

#include "common/problem.h"

// Rewriting the program's files whole, so that a crash, a kill or a full disk never leaves half a file:
// the new contents go to a temporary file beside the target, are flushed to the disk, and are renamed
// over the target; the folder is then synced so the rename itself survives a power cut.
// - A target that is a symbolic link is written through to the file the link names; the link stays.
// - The target's permission bits are kept (a private file stays private).
// - Temporary files that an earlier, killed write of the same file left behind are removed.
// - A folder in the target's place is refused; a device or pipe there (/dev/stdout) is written to
//   directly, every write and the close checked, since renaming over it would replace the device.
// On failure the old file is untouched and the problem names the file and gives the system's reason.
Outcome WriteFileAtomic(const std::string& path, const std::string& contents);

// The file a write to `path` lands in: the path as this system spells it, and for a symbolic link the
// end of its chain of links.
std::string WriteTarget(const std::string& path);

// Copies a file's bytes over `to` through WriteFileAtomic; a problem naming `from` when it cannot be read.
Outcome CopyFileOver(const std::string& from, const std::string& to);

// Renames a file (or whatever is at `from`) to `to` in the same folder; the folder is synced after.
Outcome MoveFile(const std::string& from, const std::string& to);
