#pragma once
#include <optional>
#include <string>
#include <vector>

// Where the rider's files live when the command line names no --home: the folder RW_HOME names, else
// the folder the program was started in when it holds a settings file (a data folder started from a
// terminal), else ~/Routewright, as a start from the desktop menu gets.
struct HomeEnvironment {
    std::string rwHome;      // RW_HOME, empty when unset
    std::string userHome;    // HOME
    std::string currentDir;  // absolute
};
std::string ChooseHome(const HomeEnvironment& env);

// Folders the example region may lie in for a program in `programDir`: the installed share folder
// (PREFIX/bin -> PREFIX/share/routewright/example), then `sourceExample`, the one it was built from.
std::vector<std::string> ExampleFolders(const std::string& programDir, const std::string& sourceExample);

// A home folder without a settings file is made and filled from the first of `examples` that holds
// one, copying nothing over what the folder already holds. Nothing when the home is ready (or was
// made); otherwise why it could not be made.
std::optional<std::string> MakeHomeFolder(const std::string& home, const std::vector<std::string>& examples);
