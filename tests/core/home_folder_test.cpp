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
    EXPECT_EQ(ExampleFolders("/usr/local/bin", "../share/routewright", "/src/data/example",
                             "/src/build/example-maps"),
              (std::vector<ExampleFolder>{
                  {"/usr/local/share/routewright/example/", "/usr/local/share/routewright/example-maps/"},
                  {"/src/data/example/", "/src/build/example-maps/"}}));
    // An install with its data folder elsewhere, relative to the program or absolute.
    EXPECT_EQ(ExampleFolders("/opt/rw/bin", "../data/rw", "", "").front(),
              (ExampleFolder{"/opt/rw/data/rw/example/", "/opt/rw/data/rw/example-maps/"}));
    EXPECT_EQ(ExampleFolders("/opt/rw/bin", "/srv/rw", "", "").front(),
              (ExampleFolder{"/srv/rw/example/", "/srv/rw/example-maps/"}));
}

TEST(HomeFolder, MadeOnceFromTheFirstExampleWithSettings) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("bare"));  // an install without its data
    std::filesystem::create_directories(dir.file("example/LISTINGS"));
    dir.write("example/RWv30.INI", "example settings");
    dir.write("example/ROUTES3.LIB", "example routes");
    dir.write("example/LISTINGS/a.txt", "listing");
    const std::vector<ExampleFolder> examples{{dir.file("bare"), ""},
                                              {dir.file("example"), dir.file("nomaps")}};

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
    EXPECT_EQ(MakeHomeFolder(dir.file("other"), {{dir.file("bare"), ""}}), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("other")));
    // A file in the folder's place cannot be made a folder.
    dir.write("blocked", "x");
    EXPECT_NE(MakeHomeFolder(dir.file("blocked/Routewright"), examples), std::nullopt);
}

// The map the build drew comes along into TOPO/ and beside it, without the build's own marker; the
// settings file is copied last, so a first start cut short is finished by the next one.
TEST(HomeFolder, MadeWithTheExamplesMap) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("example"));
    std::filesystem::create_directories(dir.file("maps/TOPO/SKCMAP"));
    dir.write("example/RWv30.INI", "example settings");
    dir.write("example/ROUTES3.LIB", "example routes");
    dir.write("maps/TOPO/SKCMAP/1l0101.gif", "tile");
    dir.write("maps/skc_map1.gif", "overview");
    dir.write("maps/zoom.ico", "cursor");
    dir.write("maps/.made", "");

    const std::string home = dir.file("home");
    EXPECT_EQ(MakeHomeFolder(home, {{dir.file("example"), dir.file("maps")}}), std::nullopt);
    EXPECT_EQ(dir.read("home/TOPO/SKCMAP/1l0101.gif"), "tile");
    EXPECT_EQ(dir.read("home/skc_map1.gif"), "overview");
    EXPECT_EQ(dir.read("home/zoom.ico"), "cursor");
    EXPECT_FALSE(std::filesystem::exists(dir.file("home/.made")));

    // Cut short before the settings: the next start adds what is missing and keeps what is there.
    std::filesystem::remove(dir.file("home/RWv30.INI"));
    std::filesystem::remove(dir.file("home/TOPO/SKCMAP/1l0101.gif"));
    dir.write("home/skc_map1.gif", "half");
    EXPECT_EQ(MakeHomeFolder(home, {{dir.file("example"), dir.file("maps")}}), std::nullopt);
    EXPECT_EQ(dir.read("home/TOPO/SKCMAP/1l0101.gif"), "tile");
    EXPECT_EQ(dir.read("home/skc_map1.gif"), "half");
    EXPECT_EQ(dir.read("home/RWv30.INI"), "example settings");
}

TEST(HomeFolder, CommandLineTellsWhetherHomeWasGiven) {
    EXPECT_FALSE(ParseCommandLine({}, "/work")->homeGiven);
    EXPECT_TRUE(ParseCommandLine({"--home", "x"}, "/work")->homeGiven);
    EXPECT_TRUE(ParseCommandLine({"--home=x"}, "/work")->homeGiven);
}

}  // namespace
