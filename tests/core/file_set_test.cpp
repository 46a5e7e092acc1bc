/*
 * Exercises ReplaceFileSet and SettleFolder. ReplaceFileSet swaps a folder's files for a new set:
 * it stages them, writes a commit marker, moves each into place and removes the marker.
 * SettleFolder brings a folder left mid-run back to one whole set. The afterStep hook in
 * FileSetOptions lets a test throw after any step to act out a kill, and the check hook lets a
 * caller refuse the staged set before anything moves. ParseCommitMarker is tested on its own, on
 * marker texts alone.
 */
#include "common/file_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/file_read.h"
#include "fake_platform.h"
#include "outcome_check.h"
#include "roads/road_files.h"

namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Both sets use the same three names in the same order with different texts, so setIn can tell
// from the index alone which set each file holds.
const Files kOld = {{"A.LIB", "old a"}, {"B.LIB", "old b"}, {"C.LIB", "old c"}};
const Files kNew = {{"A.LIB", "new a"}, {"B.LIB", "new b"}, {"C.LIB", "new c"}};

// Stands for a kill: the replacement stops dead after its n-th step, leaving the disk as it is.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

FileSetOptions killAfter(int n) {
    FileSetOptions options;
    // The counter lives inside the lambda, so each options object counts its own run from zero.
    // killAfter(1) stops after the first step, and an n beyond the run's last step never fires, so
    // that run completes.
    options.afterStep = [n, steps = 0]() mutable {
        if (++steps == n) throw Killed();
    };
    return options;
}

// Every name in the folder, hidden ones included.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// "old", "new", or "mixed" for the files as they read through `path`.
std::string setIn(const TempDir& dir, const std::function<std::string(const std::string&)>& path = {}) {
    int olds = 0, news = 0;
    for (size_t i = 0; i < kOld.size(); ++i) {
        const std::string text = *ReadWholeFile(path ? path(kOld[i].first) : dir.file(kOld[i].first));
        olds += text == kOld[i].second;
        news += text == kNew[i].second;
    }
    // Only a match on all three files counts as one set: A new with B and C old gives olds 2 and
    // news 1, hence mixed.
    if (olds == 3) return "old";
    if (news == 3) return "new";
    return "mixed";
}

TEST(FileSet, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewSetOnceSettled) {
    // 3 staged files, the marker, 3 renames, the marker's removal.
    const int steps = 8;
    std::map<std::string, int> seen;
    // n runs one past the step count, so the last pass, n 9, is a replacement that is never cut.
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("killed after step " + std::to_string(n));
        TempDir dir;
        ASSERT_TRUE(Done(ReplaceFileSet(dir.str(), kOld, {})));
        try {
            ReplaceFileSet(dir.str(), kNew, killAfter(n));
        } catch (const Killed&) {
        }
        ASSERT_TRUE(Done(SettleFolder(dir.str())));
        const std::string set = setIn(dir);
        // Steps 1 to 3 only stage, so the old set stands. From step 4 the marker is on disk and
        // settling carries the renames through to the new set.
        EXPECT_EQ(set, n <= 3 ? "old" : "new");
        ++seen[set];
        // Nothing of the cut-short run stays behind.
        EXPECT_EQ(names(dir.str()), (std::vector<std::string>{"A.LIB", "B.LIB", "C.LIB"}));
    }
    EXPECT_EQ(seen["old"], 3);
    // Of the 9 runs, 3 end old and the other 6 end new; no run may end mixed.
    EXPECT_EQ(seen["new"], steps + 1 - 3);
}

TEST(FileSet, TheNextReplacementFinishesAKilledOneFirst) {
    TempDir dir;
    ASSERT_TRUE(Done(ReplaceFileSet(dir.str(), kOld, {})));
    try {
        ReplaceFileSet(dir.str(), kNew, killAfter(5));  // the marker and one rename are done
    } catch (const Killed&) {
    }
    const Files onlyA = {{"A.LIB", "third a"}};
    // There is no settling in between, so this call has to carry out the killed run's marker
    // before staging its own single file; otherwise B and C would still hold their old text.
    ASSERT_TRUE(Done(ReplaceFileSet(dir.str(), onlyA, {})));
    EXPECT_EQ(dir.read("A.LIB"), "third a");
    EXPECT_EQ(dir.read("B.LIB"), "new b");
    EXPECT_EQ(dir.read("C.LIB"), "new c");
    // Only three names remain: neither the killed run's staging nor its marker is left.
    EXPECT_EQ(names(dir.str()).size(), 3u);
}

TEST(FileSet, LinkedTargetsStayLinksThroughAKill) {
    // The kills fall during staging (2), just after the marker (4) and midway through the renames
    // (6); 0 is an uncut run.
    for (int n : {2, 4, 6, 0}) {
        SCOPED_TRACE("killed after step " + std::to_string(n));
        TempDir dir, elsewhere;
        elsewhere.write("a-store.lib", "old a");
        // A.LIB is a link into another folder, so the new text has to land in the file it points
        // at while the link itself stays.
        fs::create_symlink(elsewhere.file("a-store.lib"), dir.file("A.LIB"));
        ASSERT_TRUE(Done(ReplaceFileSet(dir.str(), {kOld[1], kOld[2]}, {})));
        ::chmod(elsewhere.file("a-store.lib").c_str(), 0640);
        // The linked file's mode was set to 0640 just above, so the checks after the run show the
        // replacement kept it.
        try {
            ReplaceFileSet(dir.str(), kNew, n > 0 ? killAfter(n) : FileSetOptions{});
        } catch (const Killed&) {
        }
        ASSERT_TRUE(Done(SettleFolder(dir.str())));
        EXPECT_EQ(setIn(dir), n > 0 && n <= 3 ? "old" : "new");
        EXPECT_TRUE(fs::is_symlink(dir.file("A.LIB")));
        struct stat st {};
        ASSERT_EQ(::stat(elsewhere.file("a-store.lib").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        // The other folder is checked for leftovers only where the commit went through.
        if (n == 0 || n > 3) {
            EXPECT_EQ(names(elsewhere.str()), std::vector<std::string>{"a-store.lib"});
        }
    }
}

TEST(FileSet, ARefusedCheckOrAFolderInTheWayChangesNothing) {
    TempDir dir;
    ASSERT_TRUE(Done(ReplaceFileSet(dir.str(), kOld, {})));
    FileSetOptions refuse;
    std::string checkedB;
    // The check gets a mapping from file name to staged path, so it can read the new text before
    // anything is moved.
    refuse.check = [&](const std::function<std::string(const std::string&)>& staged) -> Outcome {
        checkedB = *ReadWholeFile(staged("B.LIB"));
        return Problem{"B.LIB", 3, "B would not read back."};
    };
    const Outcome refused = ReplaceFileSet(dir.str(), kNew, refuse);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.problem().file, "B.LIB");
    EXPECT_EQ(refused.problem().line, 3);
    // The refusal keeps the check's file and line, and adds "Nothing was changed." to its text.
    EXPECT_EQ(refused.problem().text, "B would not read back. Nothing was changed.");
    EXPECT_EQ(checkedB, "new b");
    EXPECT_EQ(setIn(dir), "old");
    EXPECT_EQ(names(dir.str()).size(), 3u);

    // A folder where D.LIB would go is refused before anything moves, and the existing files keep
    // their old text.
    fs::create_directory(dir.file("D.LIB"));
    Files withD = kNew;
    withD.emplace_back("D.LIB", "d");
    const Outcome notAFile = ReplaceFileSet(dir.str(), withD, {});
    ASSERT_FALSE(notAFile.ok());
    EXPECT_NE(notAFile.problem().text.find("D.LIB is not a file. Nothing was changed."), std::string::npos)
        << notAFile.problem().text;
    EXPECT_EQ(setIn(dir), "old");
}

TEST(FileSet, StaleStagingIsClearedAndADamagedMarkerStopsTheRoadLoad) {
    TempDir dir;
    dir.copyIn(std::string(RW_TEST_DATA) + "/roads/good/ROADS3a.LIB", "ROADS3a.LIB");
    dir.copyIn(std::string(RW_TEST_DATA) + "/roads/good/ROADS3b.LIB", "ROADS3b.LIB");
    fs::create_directory(dir.file(".rwimport-Ab12Cd"));
    dir.write(".rwimport-Ab12Cd/ROADS3a.LIB", "half");
    RoadDatabase db;
    // Reading the road files clears that stale staging folder, which has no marker beside it, as
    // the listing below shows.
    EXPECT_TRUE(ReadRoadFiles(dir.file("ROADS3a.LIB"), dir.file("ROADS3b.LIB"), db).ok());
    EXPECT_EQ(names(dir.str()), (std::vector<std::string>{"ROADS3a.LIB", "ROADS3b.LIB"}));

    // This marker's file line points out of the folder, so reading the roads refuses to carry it
    // out and fails instead of loading.
    dir.write(kCommitMarkerName,
              "Routewright import commit\nstaging .rwimport-Ab12Cd\nfile ../../etc/passwd\n");
    RoadDatabase again;
    const auto problem = ReadRoadFiles(dir.file("ROADS3a.LIB"), dir.file("ROADS3b.LIB"), again);
    ASSERT_FALSE(problem.ok());
    EXPECT_EQ(RoadFileHeadline(problem.problem()), "Cannot open " + dir.file("ROADS3a.LIB") + " file.");
    EXPECT_NE(problem.problem().text.find("holds .rwcommit"), std::string::npos) << problem.problem().text;
}

TEST(FileSet, OnlyMarkersThisProgramWritesAreCarriedOut) {
    const std::string head = "Routewright import commit\nstaging .rwimport-x1\n";
    const struct {
        const char* what;
        std::string text;
        bool taken;
    } cases[] = {
        {"files and a link", head + "file A.LIB\r\nlink /d/a.lib.rwimport-new\n", true},
        {"no files", head, true},
        {"another header", "commit\nstaging .rwimport-x1\n", false},
        {"a staging folder of another name", "Routewright import commit\nstaging tmp\n", false},
        {"a staging path", "Routewright import commit\nstaging .rwimport-x/../..\n", false},
        {"a file in another folder", head + "file ../A.LIB\n", false},
        {"a relative link", head + "link d/a.lib.rwimport-new\n", false},
        {"a link to a file not staged", head + "link /etc/passwd\n", false},
        {"an unknown line", head + "remove A.LIB\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each marker is read as if it lay in /f, so the staged and target paths are built from
        // that folder.
        const auto moves = ParseCommitMarker(c.text, "/f");
        ASSERT_EQ(moves.has_value(), c.taken);
    }
    // The first case also shows a file line ending in CR LF being taken. A file line maps its
    // staging-folder path to the folder path, and a link line's target is its own path with the
    // .rwimport-new ending removed.
    const auto moves = ParseCommitMarker(cases[0].text, "/f");
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ((*moves)[0].staged, "/f/.rwimport-x1/A.LIB");
    EXPECT_EQ((*moves)[0].target, "/f/A.LIB");
    EXPECT_EQ((*moves)[1].staged, "/d/a.lib.rwimport-new");
    EXPECT_EQ((*moves)[1].target, "/d/a.lib");
}

}  // namespace
