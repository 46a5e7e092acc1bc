#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the program's data files whole. Only regular files are read: a folder, a FIFO or a device
// in a data file's place is refused with a reason instead of reading as empty, blocking or running
// out of memory.

// Far above the largest legal data file (the capacity road points file is about 14 MB).
constexpr std::size_t kMaxDataFileBytes = 64u << 20;

// Why a file was not read.
struct ReadFailure {
    bool missing = false;  // nothing exists at that path
    // The reason, to follow the file's name: "does not exist", "is a folder, not a file",
    // "cannot be opened: Permission denied", "is larger than 64 MB".
    std::string what;
};

// Whole file contents, or nothing with `why` filled in when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, ReadFailure* why = nullptr);

// A file's bytes read whole into storage that is not cleared first: the road points file is read at
// every start, and clearing its 14 MB before reading over them cost as much as the read.
class FileBytes {
  public:
    std::string_view View() const { return {data_.get(), size_}; }

  private:
    friend std::optional<FileBytes> ReadFileBytes(const std::string& path, ReadFailure* why);
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};

// As ReadWholeFile, into FileBytes.
std::optional<FileBytes> ReadFileBytes(const std::string& path, ReadFailure* why = nullptr);

// Opens a regular file for reading (never blocking on a FIFO): its descriptor, which the caller
// closes, and its size in `size`; -1 with `why` filled in otherwise.
int OpenRegularFile(const std::string& path, ReadFailure* why, long long* size = nullptr);

// The lines of a file without their line ends, or nothing as ReadWholeFile.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, ReadFailure* why = nullptr);

// The lines of a text already in memory, split as ReadTextLines splits a file.
std::vector<std::string> SplitLines(const std::string& text);

// Walks the lines of a text. CR LF, LF and a lone CR (as old editors end lines) each end a line; a
// last line without an end is a line, an end at the very end of the text starts none.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view text) : text_(text) {}
    // The next line without its end; false when the text is used up.
    bool Next(std::string_view& line);

  private:
    std::string_view text_;
    size_t pos_ = 0;
    // The next LF and CR at or after pos_ (npos: none left). Each is searched again only once passed, so
    // a file with one kind of line end is scanned once for the other kind, not once a line.
    size_t nextLf_ = 0, nextCr_ = 0;
    bool searched_ = false;
};
