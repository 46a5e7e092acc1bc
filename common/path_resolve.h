#pragma once
#include <string>

// A stored path as this system spells it: backslashes become separators, and where the path does not
// exist as spelled each component is matched without regard to case. A path whose last component does
// not exist keeps that component as given (so new files get the program's own spelling).
std::string ResolvePath(const std::string& path);

// True when a regular file (or a link to one) is at the path.
bool FileExists(const std::string& path);

// True when anything at all is at the path, even a file that cannot be read.
bool PathTaken(const std::string& path);

// The path with "." and "x/.." steps taken out, for messages ("/home/me/./ROUTES3.LIB" reads
// "/home/me/ROUTES3.LIB").
std::string NormalPath(const std::string& path);
