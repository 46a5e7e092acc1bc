#include <gtest/gtest.h>

#include "common/textfile.h"
#include "sheets/listing_file.h"
#include "sheets/listing_read.h"
#include "views_fixture.h"

using views_fixture::AddEntry;
using views_fixture::AddPoint;

namespace {

// The lines after the six head lines, without the blank line and legend at the foot.
std::vector<std::string> TurnLines(const Session& s) {
    auto lines = ListingLines(s.track, s.roads, "TST001", "A title");
    EXPECT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), kListingLegend);
    return {lines.begin() + 6, lines.end() - 2};
}

std::string Name(const std::string& n) {
    return PadRight(n, 25);
}

// Two roads crossing at entry 33 on a plain route: Oak Road (21) onto Elm Road (22).
Session TwoRoads() {
    Session s;
    AddEntry(s, 21, "Oak Road", 1,
             {{31, 75.0f, 40.0f, 0, 100}, {0, 75.1f, 40.0f, 0, 0}, {22, 75.2f, 40.0f, 2, 150}});
    AddEntry(s, 22, "Elm Road", 1,
             {{21, 75.2f, 40.0f, 0, 150}, {33, 75.2f, 40.1f, 1.5f, 180}, {0, 75.2f, 40.2f, 0, 0}});
    AddEntry(s, 31, "Pine Road", 1, {});
    AddEntry(s, 33, "Ash Road", 1, {});
    AddPoint(s, 21, 1, 75.0f, 40.0f, 0, 100);
    AddPoint(s, 21, 2, 75.1f, 40.0f, 1, 0);
    AddPoint(s, 21, 3, 75.2f, 40.0f, 2, 150);
    AddPoint(s, 22, 1, 75.2f, 40.0f, 2, 150);
    AddPoint(s, 22, 2, 75.2f, 40.1f, 3.5f, 180);
    AddPoint(s, 22, 3, 75.2f, 40.2f, 4, 0);
    s.track.Track_Climb = 80;
    return s;
}

}  // namespace

TEST(ListingFile, HeadLinesAndCrLf) {
    const Session s = TwoRoads();
    const std::string bytes = ListingBytes(s.track, s.roads, "TST001", "Oak and Elm");
    EXPECT_EQ(bytes.substr(0, bytes.find("       0.0")),
              "Oak and Elm\r\nTST001, 4.0 miles, 80.feet of climbing\r\n\r\n GO  TOTAL TURN ROAD NAME\r\n"
              "       START AT " +
                  Name("Pine Road") + "\r\n");
    EXPECT_NE(bytes.find("       0.0      " + Name("Oak Road") + "\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(ListingFile, TurnRules) {
    struct Case {
        const char* name;
        Session s;
        std::vector<std::string> want;
    };
    std::vector<Case> cases;
    cases.push_back({"a road change and the end",
                     TwoRoads(),
                     {" 2.0   2.0   R  " + Name("Elm Road"), " 1.5   3.5  END " + Name("Ash Road")}});
    {
        // A landmark that is an entry of the route: the walk stays on the same road point, giving "S".
        Session s = views_fixture::HillySession();
        s.track.P[6] = s.track.P[5];  // Hill Road point 2 (Old Mill) twice
        s.track.P[6].Cum_Dist = 3.2f;
        cases.push_back({"landmark with a stay",
                         std::move(s),
                         {" 2.0   2.0   R  " + Name("Hill Road"), " 1.2   3.2   X  " + Name("Old Mill"),
                          " 0.0   3.2   S  " + Name("Hill Road"), " 1.3   4.5  END " + Name("Hill Road")}});
    }
    {
        // Ids 2..10 mark surveyed points: never a named place, even though those entries are unused.
        Session s = TwoRoads();
        s.roads.Road[21].Point(2).Id = 5;
        cases.push_back({"surveyed point",
                         std::move(s),
                         {" 2.0   2.0   R  " + Name("Elm Road"), " 1.5   3.5  END " + Name("Ash Road")}});
    }
    {
        // A leg longer than "F4.1" holds keeps its number rather than losing the column.
        Session s = TwoRoads();
        for (int k = 4; k <= 6; ++k) s.track.P[static_cast<size_t>(k)].Cum_Dist += 120;
        cases.push_back({"long leg",
                         std::move(s),
                         {"122.0 122.0   R  " + Name("Elm Road"), " 1.5 123.5  END " + Name("Ash Road")}});
    }
    {
        // Heading west on Oak Road, then south: the letter follows the geometry.
        Session s = TwoRoads();
        for (int k = 5; k <= 6; ++k)
            s.track.P[static_cast<size_t>(k)].Y = 80 - s.track.P[static_cast<size_t>(k)].Y;
        cases.push_back({"a left turn",
                         std::move(s),
                         {" 2.0   2.0   L  " + Name("Elm Road"), " 1.5   3.5  END " + Name("Ash Road")}});
    }
    {
        // Out along Oak Road, onto Elm Road and straight back onto Oak Road at the same crossing: one
        // U-turn, not a turn onto each road.
        Session s = TwoRoads();
        s.track = TrackState();
        AddPoint(s, 21, 1, 75.0f, 40.0f, 0, 100);
        AddPoint(s, 21, 2, 75.1f, 40.0f, 1, 0);
        AddPoint(s, 21, 3, 75.2f, 40.0f, 2, 150);
        AddPoint(s, 22, 1, 75.2f, 40.0f, 2, 150);
        AddPoint(s, 21, 3, 75.2f, 40.0f, 2, 150);
        AddPoint(s, 21, 2, 75.1f, 40.0f, 0, 0);
        AddPoint(s, 21, 1, 75.0f, 40.0f, 4, 100);
        AddPoint(s, 31, 1, 75.0f, 40.0f, 4, 100);
        cases.push_back({"out and back",
                         std::move(s),
                         {" 2.0   2.0   U  " + Name("Oak Road"), " 2.0   4.0  END " + Name("Pine Road")}});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TurnLines(c.s), c.want);
    }
}

// In metric the head and both distance columns are in km and the climbing in metres, from the stored
// miles and feet; each leg is the difference of the shown totals, so the columns add up as printed.
TEST(ListingFile, MetricHeadAndColumns) {
    const Session s = TwoRoads();
    const auto lines = ListingLines(s.track, s.roads, "TST001", "Oak and Elm", UnitSystem::Metric);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "TST001, 6.4 km, 24.metres of climbing");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end() - 2),
              (std::vector<std::string>{" 3.2   3.2   R  " + Name("Elm Road"),
                                        " 2.4   5.6  END " + Name("Ash Road")}));
    const auto read =
        ParseListingText(ListingBytes(s.track, s.roads, "TST001", "Oak and Elm", UnitSystem::Metric));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().lines, lines);
}

TEST(ListingFile, ShortTrackListsNoTurns) {
    for (int n : {0, 1, 2}) {
        Session s = TwoRoads();
        s.track.Track_Npts = s.track.Track_Count = n;
        const auto lines = ListingLines(s.track, s.roads, "TST001", "T");
        ASSERT_EQ(lines.size(), 8u) << n;
        EXPECT_EQ(lines[6], "");
        EXPECT_EQ(lines[7], kListingLegend);
    }
}

TEST(ListingFile, NameOfRouteListing) {
    Session s;
    s.home = "/tmp/rw/";
    s.settings.Lpath = "./LISTINGS/";
    Route r;
    r.Number = "ABC012";
    s.routes.Routes.push_back(r);
    EXPECT_EQ(ListingNameFor(s, 1), "/tmp/rw/LISTINGS/ABC012.txt");
    s.sheets.Listing_Name[1] = "/tmp/other.lis";
    EXPECT_EQ(ListingNameFor(s, 1), "/tmp/other.lis");
}

TEST(ListingRead, PrintsWhatItCanAndSaysWhatIsWrong) {
    const std::string good = ListingBytes(TwoRoads().track, TwoRoads().roads, "TST001", "Oak and Elm");
    struct Case {
        const char* name;
        std::string bytes;
        bool prints;
        size_t lines;      // lines kept when it prints
        std::string note;  // a part of the one expected note, or the error; empty: no note
    };
    const std::string noEnd = good.substr(0, good.find(" 1.5   3.5  END"));
    const Case cases[] = {
        {"as written", good, true, 10, ""},
        {"line feeds only", "Title\nLine 2\n\n GO\n 1.0   1.0  END Somewhere\n", true, 5, ""},
        {"missing END", noEnd, true, 7, "no END line"},
        {"unknown turn",
         good.substr(0, good.find(" 2.0   2.0   R")) + " 2.0   2.0   Q  Elm\r\n" +
             good.substr(good.find(" 1.5   3.5  END")),
         true, 10, "Line 7 has an unknown turn \"Q\""},
        {"long line", good + std::string(5000, 'x') + "\r\n", true, 11, "longer than 80"},
        {"tabs", "T\tab\r\n\r\n\r\n GO\r\n 1.0   1.0  END Here\r\n", true, 5, ""},
        {"binary",
         std::string("\x7f"
                     "ELF\0\0\0\1\2\3",
                     10),
         false, 0, "is not a text file"},
        {"control bytes", std::string(200, '\x01') + "text", false, 0, "is not a text file"},
        {"empty", "", false, 0, "is empty"},
        {"blank lines", "\r\n   \r\n\n", false, 0, "is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ParseListingText(c.bytes);
        ASSERT_EQ(read.ok(), c.prints) << (read.ok() ? "" : read.problem().text);
        if (!read.ok()) {
            EXPECT_EQ(read.problem().text, c.note);
            continue;
        }
        const ListingText* text = &read.value();
        EXPECT_EQ(text->lines.size(), c.lines);
        for (const std::string& line : text->lines) {
            EXPECT_LE(line.size(), kMaxListingColumns);
            EXPECT_EQ(line.find_first_of("\r\t\n"), std::string::npos);
        }
        if (c.note.empty()) {
            EXPECT_TRUE(text->notes.empty()) << text->notes.front();
        } else {
            ASSERT_EQ(text->notes.size(), 1u);
            EXPECT_NE(text->notes[0].find(c.note), std::string::npos) << text->notes[0];
        }
    }
}

TEST(ListingRead, ManyLinesAreCapped) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += " 1.0   1.0  END x\r\n";
    const auto text = ParseListingText(bytes);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value().lines.size(), kMaxListingLines);
    ASSERT_EQ(text.value().notes.size(), 1u);
}

TEST(ListingRead, MissingFileNamesItself) {
    const auto read = ReadListingFile("/nonexistent/route.txt");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.problem().file, "/nonexistent/route.txt");
    EXPECT_EQ(read.problem().text, "The listing file /nonexistent/route.txt does not exist.");
}
