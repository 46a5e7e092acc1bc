#pragma once
#include <string>
#include <vector>

// Text files as the program's data files are kept: lines ended by CR LF when written, CR LF or LF
// accepted when read; files rewritten whole through a temporary file and a rename.
#include "common/file_read.h"
#include "common/file_write.h"
#include "common/path_resolve.h"

// Joins lines with CR LF, each line ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);
