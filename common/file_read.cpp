#include "common/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/path_resolve.h"

namespace {

void fail(ReadFailure* why, std::string what, bool missing = false) {
    if (why) *why = ReadFailure{missing, std::move(what)};
}

// Closes the descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string typeName(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

}  // namespace

int OpenRegularFile(const std::string& path, ReadFailure* why, long long* size) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; regular files ignore the flag.
    Fd file{::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            fail(why, "does not exist", true);
        else
            fail(why, std::string("cannot be opened: ") + std::strerror(err));
        return -1;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        fail(why, std::string("cannot be read: ") + std::strerror(errno));
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(why, typeName(st.st_mode));
        return -1;
    }
    if (size) *size = static_cast<long long>(st.st_size);
    const int fd = file.fd;
    file.fd = -1;
    return fd;
}

namespace {

// Opens a data file and checks its size: the descriptor and the size, or -1 with `why` filled in.
int openDataFile(const std::string& path, ReadFailure* why, size_t& size) {
    long long bytes = 0;
    Fd file{OpenRegularFile(path, why, &bytes)};
    if (file.fd < 0) return -1;
    if (static_cast<unsigned long long>(bytes) > kMaxDataFileBytes) {
        fail(why, "is larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MB");
        return -1;
    }
    size = static_cast<size_t>(bytes);
    const int fd = file.fd;
    file.fd = -1;
    return fd;
}

// Reads up to `size` bytes into `into`: how many were read (fewer when the file shrank while it was
// read), or nothing with `why` filled in.
std::optional<size_t> readAll(int fd, char* into, size_t size, ReadFailure* why) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(why, std::string("cannot be read: ") + std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;  // the file shrank while we read it: keep what is there
        got += static_cast<size_t>(n);
    }
    return got;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, ReadFailure* why) {
    size_t size = 0;
    const Fd file{openDataFile(path, why, size)};
    if (file.fd < 0) return std::nullopt;
    std::string contents(size, '\0');
    const auto got = readAll(file.fd, contents.data(), size, why);
    if (!got) return std::nullopt;
    contents.resize(*got);
    return contents;
}

std::optional<FileBytes> ReadFileBytes(const std::string& path, ReadFailure* why) {
    size_t size = 0;
    const Fd file{openDataFile(path, why, size)};
    if (file.fd < 0) return std::nullopt;
    FileBytes bytes;
    bytes.data_.reset(new char[size]);  // not value-initialised: the read fills it
    const auto got = readAll(file.fd, bytes.data_.get(), size, why);
    if (!got) return std::nullopt;
    bytes.size_ = *got;
    return bytes;
}

bool LineSplitter::Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    if (!searched_ || nextLf_ < pos_) nextLf_ = text_.find('\n', pos_);
    if (!searched_ || nextCr_ < pos_) nextCr_ = text_.find('\r', pos_);
    searched_ = true;
    const size_t end = std::min(nextLf_, nextCr_);
    if (end == std::string_view::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        return true;
    }
    line = text_.substr(pos_, end - pos_);
    const bool crLf = end == nextCr_ && end + 1 < text_.size() && text_[end + 1] == '\n';
    pos_ = end + (crLf ? 2 : 1);
    return true;
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    LineSplitter splitter(s);
    std::string_view line;
    while (splitter.Next(line)) lines.emplace_back(line);
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, ReadFailure* why) {
    const auto contents = ReadWholeFile(path, why);
    if (!contents) return std::nullopt;
    return SplitLines(*contents);
}
