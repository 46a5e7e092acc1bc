#include "common/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/file_read.h"
#include "common/path_resolve.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempMark = ".rwtmp";

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The system's reason for a failed write of `file`.
Problem systemProblem(const std::string& file, int err) {
    return Problem{file, 0, std::strerror(err != 0 ? err : EIO)};
}

// The file a write lands in: the end of a chain of links, so the links keep pointing at it.
std::string finalTarget(const std::string& path) {
    std::error_code ec;
    fs::path target = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal().string();
}

// The process number of one of our temporary files of `target` ("NAME.rwtmp<pid>", or "NAME.tmp<pid>"
// as earlier versions named them); 0 for any other name.
long tempFileWriter(const std::string& name, const std::string& target) {
    for (const char* mark : {kTempMark, ".tmp"}) {
        const std::string prefix = target + mark;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return 0;
        return std::strtol(digits.c_str(), nullptr, 10);
    }
    return 0;
}

// Temporary files of this target whose writer no longer runs.
void removeStaleTemps(const fs::path& target) {
    std::error_code ec;
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string base = target.filename().string();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const long pid = tempFileWriter(entry.path().filename().string(), base);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // that writer still runs
        fs::remove(entry.path(), ec);
    }
}

bool writeAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A device or pipe named as the target (/dev/stdout, a FIFO a script reads) takes the bytes itself:
// a file renamed over it would replace the device.
Outcome writeStraight(const fs::path& target, const std::string& contents) {
    Fd file{::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return systemProblem(target.string(), errno);
    bool ok = writeAll(file.fd, contents);
    int err = ok ? 0 : errno;
    if (::close(file.fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    file.fd = -1;
    if (!ok) return systemProblem(target.string(), err);
    return {};
}

void syncFolder(const fs::path& target) {
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    Fd folder{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0) ::fsync(folder.fd);
}

}  // namespace

Outcome WriteFileAtomic(const std::string& path, const std::string& contents) {
    const fs::path target = finalTarget(ResolvePath(path));
    removeStaleTemps(target);

    // New files get the usual mode (0666 less the umask); an existing file keeps its own.
    mode_t mode = 0666;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) mode = old.st_mode & 07777;
    if (exists && S_ISDIR(old.st_mode)) return systemProblem(path, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return writeStraight(target, contents);

    const std::string temp = target.string() + kTempMark + std::to_string(::getpid());
    int err = 0;
    {
        Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, exists ? 0600 : mode)};
        if (file.fd < 0) return systemProblem(path, errno);
        bool ok = writeAll(file.fd, contents);
        if (ok && exists) ok = ::fchmod(file.fd, mode) == 0;
        if (ok) ok = ::fsync(file.fd) == 0;
        if (!ok) err = errno;
        if (::close(file.fd) != 0 && ok) {
            ok = false;
            err = errno;
        }
        file.fd = -1;
        if (!ok) {
            ::unlink(temp.c_str());
            return systemProblem(path, err);
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return systemProblem(path, err);
    }
    syncFolder(target);
    return {};
}

std::string WriteTarget(const std::string& path) {
    return finalTarget(ResolvePath(path));
}

Outcome CopyFileOver(const std::string& from, const std::string& to) {
    ReadFailure why;
    const auto contents = ReadWholeFile(from, &why);
    if (!contents) return Problem{from, 0, why.what};
    return WriteFileAtomic(to, *contents);
}

Outcome MoveFile(const std::string& from, const std::string& to) {
    const std::string target = ResolvePath(to);
    if (::rename(ResolvePath(from).c_str(), target.c_str()) != 0) return systemProblem(from, errno);
    syncFolder(target);
    return {};
}
