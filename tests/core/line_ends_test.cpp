// Every reader takes a file whose lines end in CR LF (as the program writes), LF (Unix editors) or a lone
// CR (old Macintosh editors) and reads the same records: written back, they give the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_file.h"
#include "common/file_read.h"
#include "common/settings.h"
#include "ridelog/ridelog_file.h"
#include "roads/road_file_writer.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "roads/start_file_reader.h"
#include "routes/route_text.h"
#include "routes/routes_file.h"
#include "sheets/listing_read.h"

namespace {

// This is the example data folder with its trailing slash, so file names append directly.
const std::string kExample = std::string(RW_EXAMPLE_DATA) + "/";

struct LineEnd {
    const char* name;
    const char* end;
};
// Each test rewrites a CR LF fixture with each of these ends, and the CR LF pass serves as the
// baseline.
const LineEnd kLineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};

// The file's text with every CR LF replaced by `end`.
std::string WithEnds(const std::string& crlf, const std::string& end) {
    std::string out;
    size_t pos = 0;
    // Each piece up to a CR LF gets the new end, and text after the last pair is kept as it is:
    // a\r\nb with \n gives a\nb.
    for (size_t hit; (hit = crlf.find("\r\n", pos)) != std::string::npos; pos = hit + 2)
        out += crlf.substr(pos, hit - pos) + end;
    return out + crlf.substr(pos);
}

std::string Example(const std::string& name) {
    auto text = ReadWholeFile(kExample + name);
    EXPECT_TRUE(text) << name;
    // Each fixture has to hold CR LF ends, or the rewrites below would leave it unchanged and
    // prove nothing.
    EXPECT_NE(text->find("\r\n"), std::string::npos) << name << " is not a CR LF fixture";
    return text.value_or("");
}

TEST(LineEnds, SplitterTakesEveryKindAndMixes) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\n\r", {"", ""}},
        {"\r", {""}},
    };
    // A CR LF pair is one end, but LF followed by CR is two. A lone CR counts as an end, and a
    // final end adds no empty line.
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(LineEnds, RideLogReadsEveryRide) {
    const std::string crlf = Example("RIDELOG1.LIB");
    const RideLogParse base = ParseRideLogLines(SplitLines(crlf));
    // The 194 rides read from the CR LF text form the baseline that each rewrite is held to.
    ASSERT_EQ(base.rides.size(), 194u);
    for (const LineEnd& e : kLineEnds) {
        const RideLogParse parse = ParseRideLogLines(SplitLines(WithEnds(crlf, e.end)));
        // Both readings are compared by writing them back, so the rides have to agree in every
        // field the writer puts out.
        EXPECT_EQ(RideLogFileText("t", parse.rides), RideLogFileText("t", base.rides)) << e.name;
        EXPECT_TRUE(parse.notes.empty()) << e.name;
    }
}

TEST(LineEnds, SettingsReadEveryEntry) {
    const std::string crlf = Example("RWv30.INI");
    for (const LineEnd& e : kLineEnds) {
        Settings settings;
        const IniParse parse = ParseIniLines(SplitLines(WithEnds(crlf, e.end)), settings);
        EXPECT_TRUE(parse.firstFault.ok()) << e.name;
        // At least 20 entries have to be recognised, so a reading that skipped lines would show
        // up.
        EXPECT_GE(parse.recognised, 20) << e.name;
        // Written back, the settings give the CR LF fixture byte for byte, whichever end they were
        // read with.
        EXPECT_EQ(IniFileText(settings), crlf) << e.name;
    }
}

TEST(LineEnds, RoutesFileReadsEveryRoute) {
    const std::string crlf = Example("ROUTES3.LIB");
    for (const LineEnd& e : kLineEnds) {
        auto parse = ParseRoutesLines(SplitLines(WithEnds(crlf, e.end)));
        ASSERT_TRUE(parse.ok()) << e.name << ": " << parse.problem().text;
        RouteTable table;
        table.Routes = std::move(parse.value());
        EXPECT_GT(table.Routes.size(), 10u) << e.name;
        EXPECT_EQ(RoutesFileText(table), crlf) << e.name;
        // The same route as route text for e-mail, as pasted from a mail with these line ends.
        const std::string text = WithEnds(RouteExportText(table.Routes.front()), e.end);
        auto route = ParseRouteText(text);
        ASSERT_TRUE(route.ok()) << e.name << ": " << route.problem().text;
        // The points and the number are compared directly, since the route text is rebuilt with
        // other line ends.
        EXPECT_EQ(route.value().Pts, table.Routes.front().Pts) << e.name;
        EXPECT_EQ(route.value().Number, table.Routes.front().Number) << e.name;
    }
}

TEST(LineEnds, RoadFilesReadEveryRoad) {
    const std::string a = Example("ROADS3a.LIB"), b = Example("ROADS3b.LIB"), start = Example("START.LIB");
    RoadDatabase base;
    ASSERT_TRUE(ParseRoadsA(a, base).ok());
    ASSERT_TRUE(ParseRoadsB(b, base).ok());
    ASSERT_TRUE(ParseStartFile(start, base).ok());
    // The three road files fill one database, and each pass is compared with the CR LF baseline by
    // writing each file back.
    for (const LineEnd& e : kLineEnds) {
        RoadDatabase db;
        const auto pa = ParseRoadsA(WithEnds(a, e.end), db);
        const auto pb = ParseRoadsB(WithEnds(b, e.end), db);
        const auto ps = ParseStartFile(WithEnds(start, e.end), db);
        ASSERT_TRUE(pa.ok() && pb.ok() && ps.ok()) << e.name;
        EXPECT_EQ(RoadsAText(db), RoadsAText(base)) << e.name;
        EXPECT_EQ(RoadsBText(db), RoadsBText(base)) << e.name;
        EXPECT_EQ(StartFileText(db), StartFileText(base)) << e.name;
    }
}

TEST(LineEnds, ListingPrintsItsLinesApart) {
    const auto crlf = ReadWholeFile(std::string(RW_TEST_DATA) + "/sheets/ALV010.txt");
    ASSERT_TRUE(crlf);
    const auto base = ParseListingText(*crlf);
    ASSERT_TRUE(base.ok()) << base.problem().text;
    ASSERT_GT(base.value().lines.size(), 8u);
    for (const LineEnd& e : kLineEnds) {
        const auto listing = ParseListingText(WithEnds(*crlf, e.end));
        ASSERT_TRUE(listing.ok()) << e.name << ": " << listing.problem().text;
        // Both the lines and the notes have to match the CR LF reading.
        EXPECT_EQ(listing.value().lines, base.value().lines) << e.name;
        EXPECT_EQ(listing.value().notes, base.value().notes) << e.name;
    }
}

}  // namespace
