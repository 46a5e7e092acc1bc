#pragma once
#include <optional>
#include <string>
#include <vector>

// Text files as the program's data files are kept: lines ended by CR LF when written, CR LF or LF
// accepted when read; files rewritten whole through a temporary file and a rename.

// The lines of a file without their line ends, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Whole file contents, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes `contents` to a temporary file beside `path`, then renames it over `path`. On failure the old
// file is untouched and `error` says why.
bool WriteFileAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);

// Joins lines with CR LF, each line ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// A stored path as this system spells it: backslashes become separators, and where the path does not
// exist as spelled each component is matched without regard to case. A path whose last component does
// not exist keeps that component as given (so new files get the program's own spelling).
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);
bool CopyFileOver(const std::string& from, const std::string& to, std::string* error = nullptr);
