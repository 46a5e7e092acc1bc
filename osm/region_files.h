#pragma once
#include <string>
#include <utility>
#include <vector>

// Puts a set of files into a folder (made when missing) so that a failure leaves nothing half-written:
// every file is written whole into a fresh temporary folder beside them first, and only when all are
// there are they moved into place. False with `error` set when anything fails; the folder then holds
// what it held before.
bool PlaceFiles(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files,
                std::string& error);
