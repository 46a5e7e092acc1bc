/*
 * Tests the start-up loaders for the road library files and the start-location file, and the point
 * densifying and area-centre steps that follow them. Each case copies fixture files into a
 * temporary directory, points a Session at it and scripts the one answer the FakePlatform dialogs
 * will give. It then checks the load outcome, the single recorded message box, and whether the
 * settings file was opened in the editor. Helper functions rebuild the expected box texts, so each
 * case compares the whole text. The last two tests run the loading, densifying and centring steps
 * in start-up order.
 */
#include "app/ui/startup_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error_report.h"
#include "common/numtext.h"
#include "common/session.h"
#include "fake_platform.h"

namespace {

// The trailing slash lets fixture paths be appended directly.
const std::string kData = std::string(RW_TEST_DATA) + "/roads/";

// A data directory holding the given fixtures under the names start-up opens.
struct DataDir {
    TempDir dir;
    Session session;
    FakePlatform fake;

    explicit DataDir(const std::vector<std::pair<std::string, std::string>>& files) {
        // Each pair is (fixture path under kData, name in the temporary directory). Copying under
        // a different name lets a faulty fixture be opened under the name the loader looks for.
        for (const auto& [fixture, name] : files) dir.copyIn(kData + fixture, name);
        // Both home and the settings path point at the temporary directory, so every file the
        // loader opens resolves there. The relative-path test later overrides settings.path.
        session.home = dir.str();
        session.settings.path = dir.str();
    }
};

// The box's first line says whether the file is missing, unreadable or damaged.
std::string roadFileBox(const std::string& path, const std::string& dir, const std::string& faultLine) {
    // The starts-with test on "Line " separates a damaged file from one that will not open. An
    // empty faultLine means the file was not found. In the table below every faultLine is either
    // empty or starts with "Line ".
    const std::string headline = faultLine.empty() ? "Cannot find/open " + path + " file."
                                 : faultLine.rfind("Line ", 0) == 0
                                     ? "Cannot use " + path + " file: it is damaged."
                                     : "Cannot open " + path + " file.";
    // faultLine carries its own line feed, so when it is empty "in Directory" follows the headline
    // directly.
    return headline + "\n" + faultLine + "in Directory: " + dir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the " + path + " file into this directory.\n" +
           "OK to edit RWv30.INI, CANCEL to Exit Routewright.";
}

// One row of the table: the files copied in, the scripted reply to the box, and what the box must
// say.
struct RoadFileCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    MsgAnswer answer;
    std::string failing;    // the file named in the box; empty when the load goes through
    std::string faultLine;  // the added line, with its line feed
};

TEST(RoadsStartup, RoadFilesMissingOrFaulty) {
    const std::pair<std::string, std::string> goodA{"good/ROADS3a.LIB", "ROADS3a.LIB"};
    const std::pair<std::string, std::string> goodB{"good/ROADS3b.LIB", "ROADS3b.LIB"};
    // Whichever button is pressed, every failing row expects EndProgram; only the editor call
    // differs. The ONEWAY row shows that a third file read beside the two road files is reported
    // under its own name.
    const std::vector<RoadFileCase> cases = {
        {"both files sound", {goodA, goodB}, MsgAnswer::Ok, "", ""},
        {"the areas file is missing, Cancel", {goodB}, MsgAnswer::Cancel, "ROADS3a.LIB", ""},
        {"the areas file is missing, OK", {goodB}, MsgAnswer::Ok, "ROADS3a.LIB", ""},
        {"the points file is missing", {goodA}, MsgAnswer::Cancel, "ROADS3b.LIB", ""},
        {"the points file ends inside a block",
         {goodA, {"bad_b_count_past_end.LIB", "ROADS3b.LIB"}},
         MsgAnswer::Ok,
         "ROADS3b.LIB",
         "Line 11: road 12 lists 5 points but the file ends after 3 of them\n"},
        {"the areas file has an entry beyond 2000",
         {{"bad_a_entry_out_of_range.LIB", "ROADS3a.LIB"}, goodB},
         MsgAnswer::Cancel,
         "ROADS3a.LIB",
         "Line 9: entry number 2001 is outside 1..2000\n"},
        {"the one-way file beside them has a line it cannot read",
         {goodA, goodB, {"bad_oneway_unknown_direction.LIB", "ONEWAY.LIB"}},
         MsgAnswer::Cancel,
         "ONEWAY.LIB",
         "Line 2: \"uphill\" is no direction (forward or backward)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir d(c.files);
        // One scripted answer, used by the single box a failing load shows.
        d.fake.dialogs.answers = {c.answer};
        const LoadOutcome outcome = Read_Roads_File(d.session, d.fake.platform);
        if (c.failing.empty()) {
            EXPECT_EQ(outcome, LoadOutcome::Continue);
            EXPECT_TRUE(d.fake.dialogs.messages.empty());
            // The sound fixture pair holds six roads.
            EXPECT_EQ(d.session.roads.Road_Count(), 6);
            continue;
        }
        EXPECT_EQ(outcome, LoadOutcome::EndProgram);
        ASSERT_EQ(d.fake.dialogs.messages.size(), 1u);
        const RecordedMessage& m = d.fake.dialogs.messages[0];
        // The box names the file as the directory text with the file name appended directly.
        EXPECT_EQ(m.text, roadFileBox(d.dir.str() + c.failing, d.dir.str(), c.faultLine));
        EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.title, "Routewright Program");
        // OK means "edit RWv30.INI", so the editor must have been given that file in the data
        // directory; Cancel opens nothing.
        const std::vector<std::string> editorCalls = c.answer == MsgAnswer::Ok
                                                         ? std::vector<std::string>{d.dir.str() + "RWv30.INI"}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(d.fake.editor.opened, editorCalls);
    }
}

// The relative "./" path is resolved against home, and files are found whatever the letter case of
// their names.
TEST(RoadsStartup, RelativeDataDirectoryIsTakenFromHomeWhateverTheLetterCase) {
    DataDir d({{"good/ROADS3a.LIB", "roads3a.lib"}, {"good/ROADS3b.LIB", "Roads3B.Lib"}});
    d.session.settings.path = "./";
    EXPECT_EQ(Read_Roads_File(d.session, d.fake.platform), LoadOutcome::Continue);
    EXPECT_TRUE(d.fake.dialogs.messages.empty());
    // Five points as read; densifying later turns these into six.
    EXPECT_EQ(d.session.roads.Road[11].Npts(), 5);
}

// Unlike roadFileBox, the headline here is the same whatever the fault, and the box asks Yes/No.
std::string startFileBox(const std::string& dir, const std::string& faultLine) {
    return "Cannot find/open START.LIB file.\n" + faultLine + "in Directory: " + dir + "\n" +
           "If directory is incorrect, then edit RWv30.INI\n" + "and change the 'Path$' variable.   \n" +
           "Put the START.LIB file into this directory.\n" + "YES to exit Routewright, NO to continue.";
}

// faultLine empty means no box is expected. "-" means a box with no added line, since the empty
// string is already taken.
struct StartFileCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    MsgAnswer answer;
    LoadOutcome outcome;
    int startCount;
    std::string faultLine;
};

TEST(RoadsStartup, StartFileMissingOrFaulty) {
    const std::vector<StartFileCase> cases = {
        {"a sound file", {{"good/START.LIB", "START.LIB"}}, MsgAnswer::Yes, LoadOutcome::Continue, 3, ""},
        {"missing, Yes ends the program", {}, MsgAnswer::Yes, LoadOutcome::EndProgram, 0, "-"},
        {"missing, No goes on", {}, MsgAnswer::No, LoadOutcome::Continue, 0, "-"},
        {"too many locations, No goes on without any",
         {{"bad_start_too_many.LIB", "START.LIB"}},
         MsgAnswer::No,
         LoadOutcome::Continue,
         0,
         "Line 101: more than 100 start locations\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir d(c.files);
        d.fake.dialogs.answers = {c.answer};
        EXPECT_EQ(Read_Start_File(d.session, d.fake.platform), c.outcome);
        // Checked on every row, so a refused or faulty file must leave the start list empty.
        EXPECT_EQ(d.session.roads.Start_Count(), c.startCount);
        if (c.faultLine.empty()) {
            EXPECT_TRUE(d.fake.dialogs.messages.empty());
            continue;
        }
        ASSERT_EQ(d.fake.dialogs.messages.size(), 1u);
        const RecordedMessage& m = d.fake.dialogs.messages[0];
        // Turn the "-" marker back into an empty added line.
        EXPECT_EQ(m.text, startFileBox(d.dir.str(), c.faultLine == "-" ? "" : c.faultLine));
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.title, "Routewright Program");
        // The start-file box never opens the editor, even when Yes ends the program.
        EXPECT_TRUE(d.fake.editor.opened.empty());
    }
}

// The whole start-up sequence over the sound fixture: its "Empty Corner" area names only a place
// without points, which is reported, and the area after it still gets its centre.
TEST(RoadsStartup, LoadDensifyAndCentresInStartUpOrder) {
    // The same order start-up uses: read both files, densify the points, then compute the centres.
    DataDir d({{"good/ROADS3a.LIB", "ROADS3a.LIB"}, {"good/ROADS3b.LIB", "ROADS3b.LIB"}});
    ASSERT_EQ(Read_Roads_File(d.session, d.fake.platform), LoadOutcome::Continue);
    Calc_Road_Points(d.session.roads, d.fake.dialogs);
    Get_Area_Centers(d.session.roads, d.fake.dialogs);

    // Densifying the sound fixture shows no box, so the one message is the centre step's division
    // error.
    ASSERT_EQ(d.fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(d.fake.dialogs.messages[0].text,
              "Fatal Error # 11\rDivision by zero\rExiting Subroutine <Get_Area_Centers>\r"
              "You might consider saving your file.");
    const auto& areas = d.session.roads.Area;
    // areas[1] is the "Empty Corner" area. It keeps a zero centre, and areas[2] is still computed,
    // so the error does not stop the loop.
    EXPECT_EQ(areas[1].Center_X, 0);
    EXPECT_NEAR(areas[0].Center_X, 122.199, 0.01);
    EXPECT_NEAR(areas[2].Center_X, 122.199, 0.01);
    EXPECT_NEAR(areas[2].Center_Y, 37.21, 0.01);
    // Road 11 runs from X 122.2050 to 122.1920 and crosses the grid line at 122.2000 once.
    EXPECT_EQ(d.session.roads.Road[11].Npts(), 6);
}

// The densification's box and the error box of an empty area, as the user sees them.
TEST(RoadsStartup, OverflowAndEmptyAreaBoxes) {
    // A database built by hand, with no files, holding one road and one empty area.
    RoadDatabase db;
    db.Road_List = {11};
    // The name is padded to 25 characters; the box shows the padding before the full stop.
    db.Road[11].Name = PadRight("Endless Grade", 25);
    // Each step crosses a grid line in X, so densifying doubles the points past the limit.
    for (int i = 0; i < 300; ++i) db.Road[11].Pts.push_back({1, 122.0f + 0.02f * i, 37.0f, 0, 10});
    // A single default area with no points drives the centre calculation into division by zero.
    db.Area.resize(1);
    ScriptedDialogs dialogs;

    Calc_Road_Points(db, dialogs);
    Get_Area_Centers(db, dialogs);

    // Two boxes, densification first, in call order.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // "Endless Grade" is 13 characters, so 12 spaces of padding sit between it and the full stop.
    EXPECT_EQ(dialogs.messages[0].text,
              "Too many checkpoints for road Endless Grade            .\nMax =  350");
    EXPECT_EQ(dialogs.messages[0].title, "Calc_Road_Points");
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::None);
    // Built with the same error-report helper that produced the literal text checked in the
    // previous test. Only the titles differ between the two boxes.
    EXPECT_EQ(dialogs.messages[1].text, ErrorReportText("Get_Area_Centers", rw_errors::DivisionByZero()));
    EXPECT_EQ(dialogs.messages[1].title, "Routewright");
    EXPECT_EQ(dialogs.messages[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.messages[1].icon, MsgIcon::None);
}

}  // namespace
