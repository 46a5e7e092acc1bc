// The settings file at start-up and when written, with the boxes the user answers.
#include "app/ui/settings_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_file.h"
#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"

namespace {

// Splits text at each "\r\n" into lines without their endings, the form ParseIniLines takes. The
// loop stops once start reaches the end, so "a\r\nb\r\n" gives {"a", "b"} with no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find("\r\n", start);
        out.push_back(text.substr(start, nl - start));
        start = nl + 2;
    }
    return out;
}

// No answer is queued here. The defaults being written and the editor being opened on them are
// what follow the OK, in contrast with the Cancel case below.
TEST(SettingsFile, MissingFileCreatesDefaultsAndEndsAfterOk) {
    TempDir dir;
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    const auto& m = fp.dialogs.messages[0];
    EXPECT_EQ(m.text,
              "Cannot find/open RWv30.INI file.\nCreating new one with built-in defaults.\n"
              "Edit this file, then re-run RWv30.EXE.");
    EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.title, "Routewright Program");
    // The new file holds exactly the text of the settings now in the session, so what the rider
    // edits is what the program already holds.
    EXPECT_EQ(dir.read("RWv30.INI"), IniFileText(session.settings));
    ASSERT_EQ(fp.editor.opened.size(), 1u);
    EXPECT_EQ(fp.editor.opened[0], dir.file("RWv30.INI"));
}

TEST(SettingsFile, CancelEndsWithoutWriting) {
    TempDir dir;
    FakePlatform fp;
    // Cancel on the same box leaves the folder as it was: no file is created and no editor is
    // opened.
    fp.dialogs.answers = {MsgAnswer::Cancel};
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    EXPECT_FALSE(FileExists(dir.file("RWv30.INI")));
    EXPECT_TRUE(fp.editor.opened.empty());
}

// The file has only two settings and "End", so it counts as out of date. It is still rewritten
// with the two values it did give rather than with the defaults.
TEST(SettingsFile, OutOfDateFileIsRewrittenKeepingWhatWasRead) {
    TempDir dir;
    dir.write("RWv30.INI", "Character  = 3\r\nRider_weight= 180\r\nEnd\r\n");
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    EXPECT_EQ(fp.dialogs.messages[0].text,
              "The RWv30.INI file needs updating.\nCreating a new one with built-in defaults.\n"
              "Edit this file, then re-run RW.EXE.");
    const std::string written = dir.read("RWv30.INI");
    EXPECT_NE(written.find("Character  = 3\r\n"), std::string::npos);
    EXPECT_NE(written.find("Rider_weight= 180\r\n"), std::string::npos);
}

TEST(SettingsFile, ValuesBeyondTheirRangeAreRefusedWithTheLine) {
    // Nineteen nines exceed any 16-bit value. The cases cover 16-bit fields above and below their
    // range, a float too large to read, and two fields written in three columns, where 1000 and
    // -100 each need four characters.
    const std::string big = "9999999999999999999";
    const struct {
        std::string line;
        std::string what;
    } cases[] = {
        {"Character  = 70000", "Character = 70000 is outside -32768..32767."},
        {"P_bold     =" + big, "P_bold = " + big + " is outside -32768..32767."},
        {"Line_max   = -40000", "Line_max = -40000 is outside -32768..32767."},
        {"Keyword_Total = 1" + big, "Keyword_Total = 1" + big + " is outside -32768..32767."},
        {"Size1S     = 1" + std::string(40, '0'),
         "Size1S = 1" + std::string(40, '0') + " is too large a number."},
        {"Rider_weight= 1000", "Rider_weight = 1000 does not fit the 3 columns it is written in."},
        {"Rider_power =-100", "Rider_power = -100 does not fit the 3 columns it is written in."},
    };
    for (const auto& c : cases) {
        Settings s;
        const IniParse parse = ParseIniLines({"' comment", c.line}, s);
        ASSERT_FALSE(parse.firstFault.ok()) << c.line;
        EXPECT_EQ(parse.firstFault.problem().line, 2);
        EXPECT_EQ(parse.firstFault.problem().text, c.what);
        // Parsing stops short of storing the bad value, so the settings still print as the
        // defaults.
        EXPECT_EQ(IniFileText(s), IniFileText(Settings{})) << "nothing out of range is stored";
    }
    // Negative numbers are written right after "=" and read back with their sign.
    Settings negative;
    // The values are written to text and parsed back. The round trip has to give the same text, so
    // the sign survives a field with no space after "=".
    negative.Line_max = -1;
    negative.Size1S = -7.5f;
    negative.Rider_weight = -99;
    Settings back;
    EXPECT_TRUE(ParseIniLines(linesOf(IniFileText(negative)), back).firstFault.ok());
    EXPECT_EQ(IniFileText(back), IniFileText(negative));

    Settings edge;
    // The two ends of the 16-bit range are accepted, not refused.
    EXPECT_TRUE(ParseIniLines({"Character  = 32767", "P_bold     =-32768"}, edge).firstFault.ok());
    EXPECT_EQ(edge.P_bold, -32768);

    // At start-up the box names the line, and the file is rewritten without the bad value.
    TempDir dir;
    std::string text = IniFileText(Settings{});
    text.replace(text.rfind("Character  = 1"), 14, "Character  = 70000");
    dir.write("RWv30.INI", text);
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::EndProgram);
    EXPECT_EQ(fp.dialogs.messages.at(0).text,
              "The RWv30.INI file needs updating.\nLine 32: Character = 70000 is outside -32768..32767.\n"
              "Creating a new one with built-in defaults.\nEdit this file, then re-run RW.EXE.");
    // The rewrite drops the refused value and keeps the defaults for it.
    EXPECT_EQ(dir.read("RWv30.INI"), IniFileText(Settings{}));
}

// A bike with an empty gear list is refused where it is read, with its line, instead of stopping the
// calculator later when the bike is chosen; the bike keeps the lists it had.
TEST(SettingsFile, UpToDateFileIsReadAndProgramGoesOn) {
    // A file written by IniFileText counts as up to date. It is read without any box, and the
    // program continues with the stored value.
    TempDir dir;
    Settings stored;
    stored.Character = 2;
    dir.write("RWv30.INI", IniFileText(stored));
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::Continue);
    EXPECT_TRUE(fp.dialogs.messages.empty());
    EXPECT_EQ(session.settings.Character, 2);
}

// Removing every '\r' leaves lines ended by '\n' alone, and such a file is still read as up to
// date.
TEST(SettingsFile, LfOnlyFileIsReadToo) {
    TempDir dir;
    std::string text = IniFileText(Settings{});
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    dir.write("RWv30.INI", lf);
    FakePlatform fp;
    Session session;
    session.home = dir.str();
    EXPECT_EQ(Read_INI_file(session, fp.platform), IniOutcome::Continue);
}

TEST(SettingsFile, WriteFailureGoesToTheErrorReporter) {
    FakePlatform fp;
    Session session;
    // The home folder does not exist, so writing fails. The failure shows up as a false result and
    // one box naming the subroutine.
    session.home = "/nonexistent-dir-for-test/";
    EXPECT_FALSE(Write_INI_file(session, fp.platform));
    ASSERT_EQ(fp.dialogs.messages.size(), 1u);
    EXPECT_NE(fp.dialogs.messages[0].text.find("Exiting Subroutine <Write_INI_file>"), std::string::npos);
}

}  // namespace
