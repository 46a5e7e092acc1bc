/*
 * Checks exporting a route as text and importing such text back into the session. An exported
 * route is an 80-character title line, a number line with miles, feet and the entry count, then
 * entries in five-character fields, sixteen to a line, joined by CRLF. Import reads that layout,
 * stores a new route under a given or the text's own number, puts it in Route_Order and sets
 * Routes_Changed. A refusal returns a status and message and leaves the table alone. The
 * RouteImport fixture starts from one stored route and collects every non-empty message, so tests
 * can count refusals.
 */
#include <gtest/gtest.h>

#include "common/session.h"
#include "routes/route_text.h"
#include "routes/tracing.h"
#include "routes_fixture.h"

using routes_fixture::MakeRoute;

namespace {

// Gives count entries in all: count - 1 numbers from 11 up, then the 9999 terminator; entries(3)
// is {11, 12, 9999}.
std::vector<int16_t> entries(int count) {
    std::vector<int16_t> pts;
    for (int i = 1; i < count; ++i) pts.push_back(static_cast<int16_t>(10 + i));
    pts.push_back(9999);
    return pts;
}

// Each value is right-aligned in five characters, as in "   11" and "  100".
std::string repeatI5(int from, int to) {
    std::string s;
    for (int v = from; v <= to; ++v) s += (v < 100 ? "   " : "  ") + std::to_string(v);
    return s;
}

}  // namespace

TEST(RouteExport, LineBreakAfterFullLinesOnly) {
    // The title is padded to 80 characters, and the number line gives miles, feet with a trailing
    // point, and the entry count.
    const std::string head = std::string("Sixteen") + std::string(73, ' ') + "\r\n" +
                             "ABC016,    12.5 miles,    700. feet,  16 points\r\n";
    // Sixteen entries fill exactly one line, which still ends with a line break.
    EXPECT_EQ(RouteExportText(MakeRoute("ABC016", 12.5f, 700, entries(16), "Sixteen")),
              head + repeatI5(11, 25) + " 9999\r\n");
    const std::string text = RouteExportText(MakeRoute("ABC024", 12.5f, 700, entries(24)));
    // With 24 entries the last line holds entries 27 to 33 and 9999, with no trailing break: 2 + 7
    // × 5 + 5 = 42 characters from the end.
    EXPECT_EQ(text.substr(text.size() - 42), "\r\n" + repeatI5(27, 33) + " 9999");
}

TEST(RouteExport, FindsTheNumberWithoutRegardToCase) {
    RouteTable t;
    t.Routes = {MakeRoute("abc123", 1, 1, entries(3), "first"),
                MakeRoute("ABC123", 2, 2, entries(3), "second"), MakeRoute("XY1", 1, 1, entries(3))};
    // The match ignores letter case, and the first of two matches, at index 1, wins.
    EXPECT_EQ(FindRouteForExport(t, "ABC123"), 1);
    EXPECT_EQ(FindRouteForExport(t, "Abc123"), 1);
    EXPECT_EQ(FindRouteForExport(t, "xy1"), 3);
    // An unknown number gives 0, and the export box shows a retry text instead.
    EXPECT_EQ(FindRouteForExport(t, "ABC124"), 0);
    EXPECT_EQ(ExportBoxText(t, "nope"), "Route not found. Try again...");
}

namespace {

class RouteImport : public ::testing::Test {
  protected:
    // One stored route through a landmark gives the import tests a number to clash with and text
    // to copy.
    void SetUp() override {
        session.roads = routes_fixture::TinyRoads();
        session.routes.Routes = {MakeRoute("MST001", 4.2f, 300, {11, 12, 1001, 13, 14, 9999}, "Mill loop")};
    }
    ImportResult import(const std::string& text, const std::string& number) {
        ImportResult result = ImportRouteText(session, text, number);
        // Only refusals carry a message, so the vector counts them.
        if (!result.message.empty()) messages.push_back(result.message);
        return result;
    }
    Session session;
    std::vector<std::string> messages;  // the refusals, in order
};

}  // namespace

TEST_F(RouteImport, ExportedTextImportedUnderANewNumberTracesTheSame) {
    const std::string text = ExportBoxText(session.routes, "mst001");
    // Importing under a new number copies title, entries, miles and feet unchanged.
    const ImportResult r = import(text, "MST777");
    ASSERT_EQ(r.status, ImportStatus::Imported);
    ASSERT_EQ(session.routes.Route_Count(), 2);
    const Route& imported = session.routes.At(2);
    EXPECT_EQ(imported.Number, "MST777");
    EXPECT_EQ(imported.Title, session.routes.At(1).Title);
    EXPECT_EQ(imported.Pts, session.routes.At(1).Pts);
    EXPECT_FLOAT_EQ(imported.Miles, 4.2f);
    EXPECT_EQ(r.listLines, (std::vector<std::string>{"< List of Routes, total =   1 >",
                                                     "MST777   4.2   300 " + imported.Title}));
    // The new route's index 2 follows the 0 in Route_Order and route 1 is absent, matching the
    // list's total of 1.
    EXPECT_EQ(session.routes.Route_Order, (std::vector<int>{0, 2}));
    EXPECT_EQ(session.Opt, kOptNone);  // the window, not the import, starts the Show option
    EXPECT_EQ(session.Routes_Changed, 1);

    // Both routes are traced over the same roads; only the first line, which names the route
    // number, may differ.
    const TraceResult original = TraceStoredRoute(session.roads, session.routes, session.track, 1);
    const TraceResult copy = TraceStoredRoute(session.roads, session.routes, session.track, 2);
    EXPECT_EQ(std::vector<std::string>(copy.lines.begin() + 1, copy.lines.end()),
              std::vector<std::string>(original.lines.begin() + 1, original.lines.end()));
    EXPECT_EQ(copy.milesText, original.milesText);
}

TEST_F(RouteImport, EmptyNumberKeepsTheTextsNumberUnlessUsed) {
    std::string text = RouteExportText(MakeRoute("rvr005", 3, 0, {12, 11, 9999}, "River"));
    // An empty number takes the text's number as written, lower case included.
    ASSERT_EQ(import(text, "").status, ImportStatus::Imported);
    EXPECT_EQ(session.routes.At(2).Number, "rvr005");  // taken as written, not upper-cased

    // The text's number now clashes with the route just stored.
    EXPECT_EQ(import(text, "").status, ImportStatus::NumberUsed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "<rvr005> is already used. Use another number.");
    EXPECT_EQ(import(text, "RVR005").status, ImportStatus::Imported);  // letter case makes it another number
    // A short typed number is compared as it is stored, padded to six.
    ASSERT_EQ(import(text, "AB1").status, ImportStatus::Imported);
    EXPECT_EQ(import(text, "AB1").status, ImportStatus::NumberUsed);
    // MST001, rvr005, RVR005 and AB1 make four routes.
    EXPECT_EQ(session.routes.Route_Count(), 4);
}

TEST_F(RouteImport, FullTableRefuses) {
    // Filling the table to kMaxRoutes with copies of route 1 leaves no room for an import.
    session.routes.Routes.resize(kMaxRoutes, session.routes.At(1));
    EXPECT_EQ(import(ExportBoxText(session.routes, "MST001"), "NEW001").status, ImportStatus::TableFull);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Edit Routes.Lib file and delete some.\nToo many routes. Max =  1500");
    EXPECT_EQ(session.routes.Route_Count(), kMaxRoutes);
    // A refused import leaves Routes_Changed at 0.
    EXPECT_EQ(session.Routes_Changed, 0);
}

TEST_F(RouteImport, BareLineFeedsAndEarlyTerminatorAreRead) {
    // Bare LF breaks are read as line ends, and the 9999 after two entries ends the list early,
    // although the number line states 20.
    std::string text = "Pasted\nMST002,     3.0 miles,    100. feet,  20 points\n   11   12 9999";
    ASSERT_EQ(import(text, "").status, ImportStatus::Imported);
    const Route& r = session.routes.At(2);
    EXPECT_EQ(r.Pts, (std::vector<int16_t>{11, 12, 9999}));  // the count holds what was read
    // An imported title is padded to 80 characters, as an exported one is.
    EXPECT_EQ(r.Title, PadRight("Pasted", 80));
}

TEST_F(RouteImport, SecondCrossingsOfHighNumbersTravelAsText) {
    // Negative entries mark second crossings; -1005 and -2000 fill all five characters and so
    // touch the field before them.
    const Route sent = MakeRoute("SND001", 12.5f, 800, {16, -1005, 12, -2000, 9999}, "Second crossings");
    const std::string text = RouteExportText(sent);
    EXPECT_NE(text.find("   16-1005   12-2000 9999"), std::string::npos);
    ASSERT_EQ(import(text, "").status, ImportStatus::Imported);
    EXPECT_EQ(session.routes.At(2).Pts, sent.Pts);
}

TEST_F(RouteImport, NumbersWithControlCharactersAreRefused) {
    const std::string text = RouteExportText(MakeRoute("CTL001", 3, 0, {12, 11, 9999}));
    // Newline, tab and DEL in a typed number are all refused with the same text.
    for (const std::string& number :
         {std::string("AB\nC12"), std::string("\tAB123"), std::string("AB\x7f")}) {
        messages.clear();
        EXPECT_EQ(import(text, number).status, ImportStatus::Refused);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], ControlCharacterNumberText());
    }
    // None of the refused imports added a route.
    EXPECT_EQ(session.routes.Route_Count(), 1);
    // Any six printable characters stay allowed.
    EXPECT_EQ(import(text, "a-b c!").status, ImportStatus::Imported);
}

TEST_F(RouteImport, EmptyTextDoesNothing) {
    // Empty text returns at once without any message.
    EXPECT_EQ(import("", "X").status, ImportStatus::EmptyText);
    EXPECT_TRUE(messages.empty());
}

struct RefusedCase {
    const char* name;
    std::string text;
    std::string why;
};

// The refusal rows reuse the RouteImport setup, so each starts from the one stored route.
class RouteImportRefused : public RouteImport, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RouteImportRefused, WithAMessageAndNoChange) {
    // Every refusal gets one message behind a shared first line and leaves both the count and
    // Routes_Changed as they were.
    EXPECT_EQ(import(GetParam().text, "NEW001").status, ImportStatus::Refused);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The route text cannot be imported.\n" + GetParam().why);
    EXPECT_EQ(session.routes.Route_Count(), 1);
    EXPECT_EQ(session.Routes_Changed, 0);
}

// The number line states three entries, so the rows below can fall short of that count or lack a
// terminator within it.
const std::string kNumberLine3 = "NEW001,     1.0 miles,     10. feet,   3 points";

// Entries are cut at fixed five-character fields: "11,12,9999" yields "11,12" as entry 1, and a
// field past the end of the text reads as empty. Miles too wide for eight columns and a count
// outside 1 to 320 are refused at the number line.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteImportRefused,
    ::testing::Values(
        RefusedCase{"NoLineBreaks", "Just a title", "The route text has no line breaks."},
        RefusedCase{"OnlyTitleLine", "Title\r\n" + kNumberLine3,
                    "The route text has no line break after its number line."},
        RefusedCase{"NoTerminatorWithinCount", "T\r\n" + kNumberLine3 + "\r\n   11   12   13 9999",
                    "The entries hold no 9999 within the 3 entries stated."},
        RefusedCase{"WordInEntry", "T\r\n" + kNumberLine3 + "\r\n   11 abcd 9999",
                    "Entry 2 (\" abcd\") is not a number in its five-character field."},
        RefusedCase{"OtherLayout", "T\r\n" + kNumberLine3 + "\r\n11,12,9999",
                    "Entry 1 (\"11,12\") is not a number in its five-character field."},
        RefusedCase{"TextEndsEarly", "T\r\n" + kNumberLine3 + "\r\n   11",
                    "Entry 2 (\"\") is not a number in its five-character field."},
        RefusedCase{"NoBreakAfterSixteen",
                    "T\r\nNEW001,     1.0 miles,     10. feet,  17 points\r\n" + repeatI5(11, 26) + " 9999",
                    "A line break is missing after entry 16."},
        RefusedCase{
            "MilesWiderThanTheirColumns",
            "T\r\nNEW001,99999999 miles,     10. feet,   2 points\r\n   11 9999",
            "The number line of route NEW001 has 100000000 miles, more than the 8 columns of the file "
            "hold."},
        // A lone CR ends a line, so a title ended by two of them leaves an empty number line; a control
        // character inside the number is refused as before.
        RefusedCase{"TitleEndedByTwoCarriageReturns",
                    "T\r\r\nEW001,     1.0 miles,     10. feet,   3 points\r\n   11   12 9999",
                    "The number line of route  gives 0 entries; a route holds 1 to 320."},
        RefusedCase{"ControlCharacterInTheNumber",
                    "T\r\nN\x0B"
                    "W001,     1.0 miles,     10. feet,   3 points\r\n   11   12 9999",
                    "The route number holds a control character."},
        RefusedCase{"CountOutOfRange", "T\r\nNEW001,     1.0 miles,     10. feet, 400 points\r\n 9999",
                    "The number line of route NEW001 gives 400 entries; a route holds 1 to 320."}),
    [](const ::testing::TestParamInfo<RefusedCase>& c) { return std::string(c.param.name); });
