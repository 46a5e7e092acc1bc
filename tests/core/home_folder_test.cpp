#include "app/home_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.h"
#include "fake_platform.h"

namespace {

TEST(HomeFolder, ChosenByRwHomeThenASettingsFolderThenRoutewrightInHome) {
    TempDir dir;
    dir.write("RWv30.INI", "path$ = ./\r\n");
    std::filesystem::create_directories(dir.file("empty"));
    const struct {
        HomeEnvironment env;
        std::string home;
    } cases[] = {
        {{"/data/rides", "/home/ann", dir.str()}, "/data/rides/"},
        {{"rides", "/home/ann", "/work"}, "/work/rides/"},                 // relative to where it started
        {{"", "/home/ann", dir.str()}, dir.str()},                         // a data folder, from a terminal
        {{"", "/home/ann", dir.file("empty")}, "/home/ann/Routewright/"},  // the menu
        {{"", "", dir.file("empty")}, dir.file("empty") + "/"},            // no HOME: where it started
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseHome(c.env), c.home) << c.env.rwHome << " " << c.env.currentDir;
}

TEST(HomeFolder, ExamplesBesideTheInstalledProgramComeFirst) {
    EXPECT_EQ(ExampleFolders("/usr/local/bin", "/src/data/example"),
              (std::vector<std::string>{"/usr/local/share/routewright/example/", "/src/data/example/"}));
}

TEST(HomeFolder, MadeOnceFromTheFirstExampleWithSettings) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("bare"));  // an install without its data
    std::filesystem::create_directories(dir.file("example/LISTINGS"));
    dir.write("example/RWv30.INI", "example settings");
    dir.write("example/ROUTES3.LIB", "example routes");
    dir.write("example/LISTINGS/a.txt", "listing");
    const std::vector<std::string> examples{dir.file("bare"), dir.file("example")};

    const std::string home = dir.file("home/Routewright");
    EXPECT_EQ(MakeHomeFolder(home, examples), std::nullopt);
    EXPECT_EQ(dir.read("home/Routewright/RWv30.INI"), "example settings");
    EXPECT_EQ(dir.read("home/Routewright/LISTINGS/a.txt"), "listing");

    // The rider's files are never replaced: not when settings exist, nor when only they are missing.
    dir.write("home/Routewright/ROUTES3.LIB", "my routes");
    EXPECT_EQ(MakeHomeFolder(home, examples), std::nullopt);
    std::filesystem::remove(dir.file("home/Routewright/RWv30.INI"));
    EXPECT_EQ(MakeHomeFolder(home, examples), std::nullopt);
    EXPECT_EQ(dir.read("home/Routewright/ROUTES3.LIB"), "my routes");
    EXPECT_EQ(dir.read("home/Routewright/RWv30.INI"), "example settings");

    // No example at hand: an empty folder the program fills with its defaults.
    EXPECT_EQ(MakeHomeFolder(dir.file("other"), {dir.file("bare")}), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("other")));
    // A file in the folder's place cannot be made a folder.
    dir.write("blocked", "x");
    EXPECT_NE(MakeHomeFolder(dir.file("blocked/Routewright"), examples), std::nullopt);
}

TEST(HomeFolder, CommandLineTellsWhetherHomeWasGiven) {
    EXPECT_FALSE(ParseCommandLine({}, "/work")->homeGiven);
    EXPECT_TRUE(ParseCommandLine({"--home", "x"}, "/work")->homeGiven);
    EXPECT_TRUE(ParseCommandLine({"--home=x"}, "/work")->homeGiven);
}

}  // namespace
