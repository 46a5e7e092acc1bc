/*
 * Checks XmlScan, which looks over raw OpenStreetMap XML before the parser sees it. It refuses
 * lat/lon-style attributes that are not plain degrees in range, documents that declare entities,
 * and any comment, tag or text longer than XmlScan::kMaxItemBytes. Feed takes bytes in pieces of
 * any size and returns false once the input is refused, after which Problem() holds the message.
 * The later tests go through ReadExtract on gzip files, where unpacking too much is also refused
 * and progress is reported across its passes.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "osm/extract_reader.h"
#include "osm/xml_check.h"
#include "outcome_check.h"

namespace {

std::string node(const std::string& lat, const std::string& lon) {
    // The values are put between the quotes as given, so malformed numbers reach the scanner
    // unchanged.
    return "<node id=\"1\" lat=\"" + lat + "\" lon=\"" + lon + "\"/>\n";
}

std::string osm(const std::string& body) {
    return "<?xml version='1.0' encoding='UTF-8'?>\n<osm version=\"0.6\">\n" + body + "</osm>\n";
}

TEST(XmlCheck, CoordinatesMustBePlainDegreesBeforeTheParserSeesThem) {
    const struct {
        const char* what;
        std::string text;
        std::string refusal;  // empty: taken
    } cases[] = {
        {"plain degrees", osm(node("43.7384", "7.4246") + node("-90", "-180.0000000")), ""},
        {"single quotes and blanks around =", osm("<node id='1' lat = '-12.5' lon\n=\n'0.1'/>"), ""},
        {"bounds", osm("<bounds minlat=\"43.7\" minlon=\"7.4\" maxlat=\"43.8\" maxlon=\"7.5\"/>"), ""},
        {"a way's node position", osm("<way id=\"1\"><nd ref=\"1\" lat=\"43.1\" lon=\"7.2\"/></way>"), ""},
        {"other attributes may hold anything",
         osm("<tag k=\"lat\" v=\"1e300\"/><tag k=\"x\" v='lat=\"1e300\"'/>"), ""},
        {"comments may hold anything", osm("<!-- lat=\"1e300\" > -- -> -->" + node("1", "2")), ""},
        {"an exponent", osm(node("1e300", "7")), "line 3: lat=\"1e300\" is no position in degrees"},
        {"beyond the pole", osm(node("90.0000001", "7")), "lat=\"90.0000001\""},
        {"beyond the date line", osm(node("1", "-180.5")), "lon=\"-180.5\""},
        {"four whole digits", osm(node("0045", "7")), "lat=\"0045\""},
        {"an entity", osm(node("4&#51;", "7")), "lat=\"4&#51;\""},
        {"a plus sign", osm(node("+43", "7")), "lat=\"+43\""},
        {"empty", osm(node("", "7")), "lat=\"\""},
        {"a huge value", osm(node(std::string(400, '9'), "7")), "lat=\"999999999999999999999999..."},
        {"a bounds corner", osm("<bounds minlat=\"-1e9\" minlon=\"7.4\"/>"), "minlat=\"-1e9\""},
        {"control characters are not echoed", osm(node("4\x01\x1b[2J", "7")), "lat=\"4??[2J\""},
        {"entity declarations", "<!DOCTYPE osm [<!ENTITY x \"1\">]>" + osm(""), "declares entities"},
        {"a comment bomb", osm("<!--" + std::string(XmlScan::kMaxItemBytes, ' ') + "-->"), "over 1 MB"},
        {"a text bomb", osm(std::string(XmlScan::kMaxItemBytes + 1, '\n')), "over 1 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XmlScan whole;
        const bool taken = whole.Feed(c.text.data(), c.text.size());
        // Problem() is streamed so that a failure shows the scanner's own message.
        EXPECT_EQ(taken, c.refusal.empty()) << whole.Problem();
        if (!c.refusal.empty()) {
            EXPECT_NE(whole.Problem().find(c.refusal), std::string::npos) << whole.Problem();
        }
        // Pieces of any size give the same verdict.
        XmlScan bytes;
        bool bytesTaken = true;
        // && stops feeding after the first refusal, the way a caller would stop; the message must
        // still match the one from a single Feed.
        for (char ch : c.text) bytesTaken = bytesTaken && bytes.Feed(&ch, 1);
        EXPECT_EQ(bytesTaken, taken);
        EXPECT_EQ(bytes.Problem(), whole.Problem());
    }
}

void writeGzip(const std::string& path, const std::string& head, const std::string& piece, size_t count,
               const std::string& tail) {
    // Level 9 packs the repeated pieces into a small file, so the unpacked size is far larger than
    // the file on disk.
    gzFile out = gzopen(path.c_str(), "wb9");
    gzwrite(out, head.data(), static_cast<unsigned>(head.size()));
    for (size_t i = 0; i < count; ++i) gzwrite(out, piece.data(), static_cast<unsigned>(piece.size()));
    gzwrite(out, tail.data(), static_cast<unsigned>(tail.size()));
    gzclose(out);
}

TEST(XmlCheck, BombsAreStoppedWithAMessageBeforeTheParser) {
    TempDir dir;
    // 20 MB of comment in a small file: stopped after its first MB.
    writeGzip(dir.file("comment.osm.gz"), "<osm version=\"0.6\"><!--", std::string(1 << 16, 'x'), 320,
              "--></osm>");
    // Tags the parser would take one by one, unpacking to far more than OpenStreetMap data packs to.
    writeGzip(dir.file("tags.osm.gz"), "<osm version=\"0.6\">", std::string(1 << 16, ' ') + "<a/>",
              (kUnpackFloorBytes >> 16) + 16, "</osm>");
    int lastPercent = -1;
    // The callback keeps only the last percentage reported.
    const auto comment = ReadExtract(dir.file("comment.osm.gz"), [&](int p) { lastPercent = p; });
    ASSERT_FALSE(comment.ok());
    EXPECT_EQ(comment.problem().file, dir.file("comment.osm.gz"));
    EXPECT_NE(comment.problem().text.find(
                  "comment.osm.gz cannot be read as OpenStreetMap data: line 1: a comment, tag or text "
                  "of over 1 MB"),
              std::string::npos)
        << comment.problem().text;
    // At least one progress report arrives before the comment is refused.
    EXPECT_GE(lastPercent, 0);
    // That file holds (kUnpackFloorBytes >> 16) + 16 pieces of 65540 bytes each, so it unpacks to
    // well over kUnpackFloorBytes.
    const auto tags = ReadExtract(dir.file("tags.osm.gz"));
    ASSERT_FALSE(tags.ok());
    EXPECT_NE(tags.problem().text.find("tags.osm.gz unpacks to over 16 MB, more than 100 times its size"),
              std::string::npos)
        << tags.problem().text;
}

TEST(XmlCheck, ProgressRunsOnceFromStartToEndOverEveryPass) {
    // The look-over and the one read of the extract each report; together they climb to 100.
    std::vector<int> seen;
    ASSERT_TRUE(
        Done(ReadExtract(std::string(RW_TEST_DATA) + "/osm/region.osm", [&](int p) { seen.push_back(p); })));
    ASSERT_GE(seen.size(), 2u);
    // Reports never go down across the passes, though equal values may repeat.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The first report comes at most halfway, so a later pass still has room to climb to 100.
    EXPECT_LE(seen.front(), 50);
    EXPECT_EQ(seen.back(), 100);
}

}  // namespace
