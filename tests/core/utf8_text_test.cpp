#include "common/utf8_text.h"

#include <gtest/gtest.h>

#include "routes/gpx_track.h"

TEST(Utf8Text, CutsNeverSplitACharacter) {
    const std::string e = "\xc3\xa9";         // é, two bytes
    const std::string euro = "\xe2\x82\xac";  // €, three bytes
    const struct {
        std::string text;
        size_t width;
        std::string expected;
    } cases[] = {
        // One case a line: the aligner miscounts the two- and three-byte characters and never settles.
        // clang-format off
        {"Col de la Croix", 8, "Col de l"},
        {"Caf" + e, 4, "Caf "},  // the é would be cut in half: it goes, a blank stands in its place
        {"Caf" + e, 5, "Caf" + e},
        {euro + euro, 5, euro + "  "},
        {"short", 8, "short   "},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(PadRightUtf8(c.text, c.width), c.expected) << c.text;
    // An 80-byte title whose last letter straddles the cut.
    const std::string title = std::string(79, 'a') + e;
    EXPECT_EQ(PadRightUtf8(title, 80), std::string(79, 'a') + " ");
}

TEST(Utf8Text, InvalidBytesBecomeLatin1Characters) {
    EXPECT_EQ(ValidUtf8("Caf\xc3\xa9"), "Caf\xc3\xa9");                // already UTF-8
    EXPECT_EQ(ValidUtf8("Caf\xe9"), "Caf\xc3\xa9");                    // Windows-1252 é
    EXPECT_EQ(ValidUtf8("a\xc3"), "a\xc3\x83");                        // half a character at the end
    EXPECT_EQ(ValidUtf8("\xc0\xaf"), "\xc3\x80\xc2\xaf");              // overlong "/" is not taken as "/"
    EXPECT_EQ(ValidUtf8("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xc2\x80");  // a surrogate is no character
}

TEST(Utf8Text, GpxNamesAreValidUtf8) {
    TrackState track;
    const std::string gpx = TrackGpxText(track, "Col du Caf\xe9", std::string(79, 'a') + "\xc3");
    EXPECT_NE(gpx.find("<name>Col du Caf\xc3\xa9</name>"), std::string::npos);
    EXPECT_EQ(ValidUtf8(gpx), gpx);
}

TEST(Utf8Text, PrintableTextShowsControlsAndBadBytesAsCodes) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Pine Flat Road", "Pine Flat Road"},
        {"Caf\xC3\xA9 \xE2\x86\x92 Col", "Caf\xC3\xA9 \xE2\x86\x92 Col"},
        {"a\rb\nc\td", "a\\x0Db\\x0Ac\\x09d"},
        {"\x1B[2J", "\\x1B[2J"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x7F", "\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B31m"},
        {"\xFF\xC3", "\\xFF\\xC3"},
        {"\xE2\x86", "\\xE2\\x86"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << testing::PrintToString(c.in);
}
