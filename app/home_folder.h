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

// An example region and the folder of its map (tiles under TOPO/, region pictures, cursors), which the
// build draws and which may be missing.
struct ExampleFolder {
    std::string data;
    std::string maps;
    bool operator==(const ExampleFolder& o) const { return data == o.data && maps == o.maps; }
};

// Where the example region may lie for a program in `programDir`: the installed data folder
// `installedData` (relative to `programDir`, as ../share/routewright, or absolute) with its example
// and example-maps, then `sourceExample` with `sourceMaps`, the ones it was built from.
std::vector<ExampleFolder> ExampleFolders(const std::string& programDir, const std::string& installedData,
                                          const std::string& sourceExample, const std::string& sourceMaps);

// A home folder without a settings file is made and filled from the first of `examples` whose data
// holds one, with that example's map when there is one, copying nothing over what the folder already
// holds. The settings file comes last, so a copy cut short is completed at the next start. Nothing when
// the home is ready (or was made); otherwise why it could not be made.
std::optional<std::string> MakeHomeFolder(const std::string& home,
                                          const std::vector<ExampleFolder>& examples);
