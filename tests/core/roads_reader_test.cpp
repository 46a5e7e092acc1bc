/*
 * Tests the readers of ROADS3a.LIB (areas, entries and the two scale values), ROADS3b.LIB (each
 * road's point block) and START.LIB (start locations), and the writer that gives the two road
 * files back. Sound fixtures are read in that order into one RoadDatabase and checked table by
 * table and byte for byte. Short inline texts pin column rules, separators, line ends and how
 * numbers are read, and faulty fixtures must each name the right line and fault. Each parser takes
 * only a text and a database, so most point-file cases give ParseRoadsB a fresh database with no
 * entries read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "outcome_check.h"
#include "roads/road_file_writer.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "roads/start_file_reader.h"

namespace {

// RW_TEST_DATA comes from the build, and every fixture lives under its roads folder.
const std::string kData = std::string(RW_TEST_DATA) + "/roads/";

// A missing fixture fails the test that asked for it but still returns an empty text, so the
// caller goes on and fails on the content.
std::string fixture(const std::string& name) {
    auto text = ReadWholeFile(kData + name);
    EXPECT_TRUE(text.has_value()) << "missing fixture " << name;
    return text.value_or("");
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
// return void.
RoadDatabase loadGood() {
    RoadDatabase db;
    EXPECT_TRUE(ParseRoadsA(fixture("good/ROADS3a.LIB"), db).ok());
    EXPECT_TRUE(ParseRoadsB(fixture("good/ROADS3b.LIB"), db).ok());
    EXPECT_TRUE(ParseStartFile(fixture("good/START.LIB"), db).ok());
    return db;
}

TEST(RoadsReader, SoundFilesFillEveryTable) {
    const RoadDatabase db = loadGood();
    ASSERT_EQ(db.Area_Count(), 3);
    EXPECT_EQ(db.Area[0].Name, "Harbor Flats            ");
    EXPECT_EQ(db.Area[0].Roads, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(db.Area[2].Roads, (std::vector<int>{12, 13, 15}));
    EXPECT_EQ(db.Road_List, (std::vector<int>{11, 12, 13, 14, 15, 1001}));
    EXPECT_EQ(db.Road[13].Name, "Mill Creek Lane          ");
    EXPECT_EQ(db.Road[11].Kind, 1);
    // The kind digit is 1 for road 11 and 0 for entry 1001, which appears below as a landmark
    // among road 11's points.
    EXPECT_EQ(db.Road[1001].Kind, 0);
    EXPECT_FLOAT_EQ(db.XYFACTOR, 1.257f);
    EXPECT_FLOAT_EQ(db.XMAP_SCALE, 0.5f);

    EXPECT_EQ(db.Road[11].Locked, 1);
    EXPECT_EQ(db.Road[12].Locked, 0);
    ASSERT_EQ(db.Road[11].Npts(), 5);
    const Road_Point& shape = db.Road[11].Point(2);  // an Id 0 line: position only
    EXPECT_EQ(shape.Id, 0);
    EXPECT_FLOAT_EQ(shape.Y, 37.2030f);
    EXPECT_FLOAT_EQ(shape.X, 122.2020f);
    // A shape line gives no Dist, so Dist reads 0.
    EXPECT_EQ(shape.Dist, 0);
    const Road_Point& landmark = db.Road[11].Point(4);
    EXPECT_EQ(landmark.Id, 1001);
    EXPECT_FLOAT_EQ(landmark.Dist, 0.80f);
    EXPECT_FLOAT_EQ(landmark.Elev, 55);
    EXPECT_FLOAT_EQ(landmark.Y, 37.2080f);  // Y comes before X on the line
    EXPECT_FLOAT_EQ(landmark.X, 122.1960f);

    // A named place of kind 0 that has a block still gets its points.
    EXPECT_EQ(db.Road[15].Kind, 0);
    EXPECT_EQ(db.Road[15].Npts(), 2);
    // Entry 14 has no block in the points file, so its point list stays empty.
    EXPECT_EQ(db.Road[14].Npts(), 0);

    ASSERT_EQ(db.Start_Count(), 3);
    EXPECT_EQ(db.Start_Location[1].Code, "RDG");
    EXPECT_EQ(db.Start_Location[1].Name, "Ridge Road Gate");
}

// The writer must reproduce padding, number formatting and CR LF ends exactly, so reading a region
// and writing it back changes no byte.
TEST(RoadsReader, WriterGivesBackTheFilesByteForByte) {
    const RoadDatabase db = loadGood();
    EXPECT_EQ(RoadsAText(db), fixture("good/ROADS3a.LIB"));
    EXPECT_EQ(RoadsBText(db), fixture("good/ROADS3b.LIB"));
}

// Trailing blank lines are accepted but not kept: writing the data back gives the good file,
// without them.
TEST(RoadsReader, BlankLinesAtTheEndOfThePointsFileAreFine) {
    RoadDatabase db;
    EXPECT_TRUE(ParseRoadsA(fixture("good/ROADS3a.LIB"), db).ok());
    EXPECT_TRUE(ParseRoadsB(fixture("ok_b_trailing_blank_lines.LIB"), db).ok());
    EXPECT_EQ(RoadsBText(db), fixture("good/ROADS3b.LIB"));
}

// One inline text, plus the checks to run on the database once it is parsed.
struct TextCase {
    const char* what;
    std::string text;
    std::function<void(const RoadDatabase&)> check;
};

// The entries section alone, between asterisk lines, holding road 11 of kind 1; cases put areas
// before it and the XYFACTOR and XMAP_SCALE lines after it.
const std::string kEntriesAndScales = "****\r\n  11 1 Harbor Road\r\n****\r\n";

TEST(RoadsReader, AreasAndScaleValues) {
    const std::vector<TextCase> cases = {
        {"XYFACTOR 0.000 is taken as 1",
         kEntriesAndScales + "0.000 = XYFACTOR\r\n2.000 = XMAP_SCALE\r\n****\r\n",
         [](const RoadDatabase& db) {
             EXPECT_EQ(db.XYFACTOR, 1.0f);
             EXPECT_EQ(db.XMAP_SCALE, 2.0f);
         }},
        {"road numbers are a stream: commas, blanks and line breaks alike",
         "North                     4\r\n   11,12\r\n\r\n 13   14\r\n" + kEntriesAndScales +
             "1.257 = XYFACTOR\r\n0.000 = XMAP_SCALE\r\n",
         [](const RoadDatabase& db) {
             // The area's count, 4, decides how many numbers are read, not the line layout: two
             // numbers on one line, a blank line, then two more.
             ASSERT_EQ(db.Area_Count(), 1);
             EXPECT_EQ(db.Area[0].Roads, (std::vector<int>{11, 12, 13, 14}));
         }},
        {"an area without roads has no number line",
         "Quiet                     0\r\nBusy                      1\r\n   11\r\n" + kEntriesAndScales +
             "1.000 = XYFACTOR\r\n0.000 = XMAP_SCALE\r\n",
         [](const RoadDatabase& db) {
             // With a count of 0 no number line follows, so the next line is taken as the next
             // area's header.
             ASSERT_EQ(db.Area_Count(), 2);
             EXPECT_TRUE(db.Area[0].Roads.empty());
             EXPECT_EQ(db.Area[1].Roads, std::vector<int>{11});
         }},
        {"LF line ends are read like CR LF",
         "****\n  12 1 Ridge Road\n****\n1.100 = XYFACTOR\n0.000 = XMAP_SCALE\n",
         [](const RoadDatabase& db) {
             // A name shorter than its column is padded back to the column's width.
             EXPECT_EQ(db.Road_List, std::vector<int>{12});
             EXPECT_EQ(db.Road[12].Name, "Ridge Road               ");
             EXPECT_FLOAT_EQ(db.XYFACTOR, 1.1f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoadDatabase db;
        const auto p = ParseRoadsA(c.text, db);
        EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.problem().text);
        c.check(db);
    }
}

// The points file is read by a fast path for plain decimal fields and the general field reader for the
// rest; either way a number reads as the C library reads it, to the bit, and every way a line may end
// or its fields be spaced gives the same point.
TEST(RoadsReader, PointFieldsReadAsTheLibraryReadsThem) {
    // Each field becomes the Dist of a one-point block for road 11 and must equal strtod's double
    // cast to float. The value is therefore rounded twice, the way the C library path rounds it.
    // The list covers signs, a bare leading or trailing dot, negative zero, 15- and 16-digit
    // integers, exponents, and values with more digits than a float holds.
    for (const char* field :
         {"0.07", "-0.5", "+12.25", ".5", "5.", "-0", "0.1234567", "268.", "123456789012345",
          "1234567890123456", "0.000000000000001", "1.5e2", "-2.5E-3", "33554433.25"}) {
        RoadDatabase db;
        const std::string text =
            "  11,  1\r\n         1, " + std::string(field) + ", 268., 37.2030,122.2020\r\n";
        const auto p = ParseRoadsB(text, db);
        ASSERT_TRUE(Done(p)) << field;
        ASSERT_EQ(db.Road[11].Npts(), 1) << field;
        EXPECT_EQ(db.Road[11].Pts[0].Dist, static_cast<float>(std::strtod(field, nullptr))) << field;
    }
    const Road_Point expected = [] {
        Road_Point p;
        p.Id = 7;
        p.Dist = 1.25f;
        p.Elev = 268;
        p.Y = 37.203f;
        p.X = 122.202f;
        return p;
    }();
    // One point written seven ways: CR LF, LF or a lone CR, blanks and tabs around fields, a
    // trailing comma, a plus sign on the Id, and an Id written "7."; all must give Id 7 and the
    // same floats.
    for (const char* line : {"7,1.25,268.,37.2030,122.2020\r\n", "7,1.25,268.,37.2030,122.2020\n",
                             "7,1.25,268.,37.2030,122.2020\r", "   7 , 1.25\t268. 37.2030,122.2020  \r\n",
                             "7,1.25,268.,37.2030,122.2020,\r\n", "+7,1.25,268.,37.2030,122.2020\r\n",
                             "7.,1.25,268.,37.2030,122.2020\r\n"}) {
        RoadDatabase db;
        // After the line under test comes an Id 0 line with only Y and X and no line end at all.
        // Its Y is checked too, so a varied line must not throw the next one out of step.
        const auto p = ParseRoadsB("  11,  2\r\n" + std::string(line) + "         0,37.2040,122.2030", db);
        ASSERT_TRUE(Done(p)) << line;
        ASSERT_EQ(db.Road[11].Npts(), 2) << line;
        const Road_Point& got = db.Road[11].Pts[0];
        EXPECT_EQ(got.Id, expected.Id) << line;
        EXPECT_EQ(got.Dist, expected.Dist) << line;
        EXPECT_EQ(got.Elev, expected.Elev) << line;
        EXPECT_EQ(got.Y, expected.Y) << line;
        EXPECT_EQ(got.X, expected.X) << line;
        EXPECT_EQ(db.Road[11].Pts[1].Y, 37.204f) << line;
    }
}

// A 23-digit number, first as the road number in a block header and then as a point's Id, must be
// reported as outside its range, not read as some other value.
TEST(RoadsReader, NumbersTooLargeForAnyCountAreReportedAsOutOfRange) {
    for (const std::string text :
         {"99999999999999999999999,  1\r\n         0              ,37.2030,122.2020\r\n",
          "  11,  1\r\n99999999999999999999999,37.2030,122.2020\r\n"}) {
        RoadDatabase db;
        const auto p = ParseRoadsB(text, db);
        ASSERT_FALSE(p.ok()) << text;
        EXPECT_NE(p.problem().text.find("outside"), std::string::npos) << p.problem().text;
    }
}

// In "  11,  1 * Harbor Road" the star is the tenth character. A star one column to either side,
// another character there, or a header that ends after the count all leave the road unlocked.
TEST(RoadsReader, LockFlagIsAStarInColumnTen) {
    const std::vector<std::pair<std::string, int>> headers = {
        {"  11,  1 * Harbor Road", 1}, {"  11,  1   Harbor Road", 0}, {"  11,  1*  Harbor Road", 0},
        {"  11,  1  *Harbor Road", 0}, {"  11,  1 x Harbor Road", 0}, {"  11,  1", 0},
    };
    for (const auto& [header, locked] : headers) {
        RoadDatabase db;
        const std::string text = header + "\r\n         0              ,37.2030,122.2020\r\n";
        ASSERT_TRUE(ParseRoadsB(text, db).ok()) << header;
        EXPECT_EQ(db.Road[11].Locked, locked) << header;
    }
}

// The code is the first three characters, padded with blanks when short ("MC" gives "MC ");
// columns 4 and 5 are skipped, and the name runs from column 6 with its trailing blanks kept. A
// line of five characters or fewer is a location with an empty name, while a blank or all-blank
// line is no location.
TEST(RoadsReader, StartLocationLines) {
    const std::vector<TextCase> cases = {
        {"a line shorter than six characters gives an empty name", "MC\r\nABCD\r\nABC  \r\n",
         [](const RoadDatabase& db) {
             ASSERT_EQ(db.Start_Count(), 3);
             EXPECT_EQ(db.Start_Location[0].Code, "MC ");
             EXPECT_EQ(db.Start_Location[0].Name, "");
             EXPECT_EQ(db.Start_Location[1].Code, "ABC");
             EXPECT_EQ(db.Start_Location[1].Name, "");
             EXPECT_EQ(db.Start_Location[2].Name, "");
         }},
        {"columns 4 and 5 are skipped whatever they hold", "LGT--Town Plaza  \r\n",
         [](const RoadDatabase& db) {
             ASSERT_EQ(db.Start_Count(), 1);
             EXPECT_EQ(db.Start_Location[0].Code, "LGT");
             EXPECT_EQ(db.Start_Location[0].Name, "Town Plaza  ");
         }},
        {"blank lines hold no location", "HRB  Harbor\r\n\r\n   \r\nRDG  Ridge\r\n\r\n",
         [](const RoadDatabase& db) {
             ASSERT_EQ(db.Start_Count(), 2);
             EXPECT_EQ(db.Start_Location[1].Code, "RDG");
         }},
        {"an empty file has no locations", "",
         [](const RoadDatabase& db) { EXPECT_EQ(db.Start_Count(), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoadDatabase db;
        EXPECT_TRUE(ParseStartFile(c.text, db).ok());
        c.check(db);
    }
}

enum class Reader { A, B, Start };

struct BadFileCase {
    const char* file;
    Reader reader;
    // The line the fault must be reported on, counting from 1.
    int line;
    const char* what;  // a part of the description
};

// Each fixture holds one fault, and the outcome must fail, name the given line and contain the
// given words. The faults cover missing columns, values that are not numbers or lie outside their
// range, counts that run past the end of the file or into the next block, and point lines with too
// few fields.
TEST(RoadsReader, FaultyFilesNameTheLineAndTheFault) {
    const std::vector<BadFileCase> cases = {
        {"bad_a_area_header_short.LIB", Reader::A, 1, "road count of an area (columns 25 to 27) is missing"},
        {"bad_a_area_count_too_large.LIB", Reader::A, 3,
         "area 'Harbor Flats': road number 'Empty' is not a number"},
        {"bad_a_area_count_past_end.LIB", Reader::A, 3, "lists 9 roads but the file ends after 2 of them"},
        {"bad_a_area_road_out_of_range.LIB", Reader::A, 2, "road number 2500 is outside 1..2000"},
        {"bad_a_area_road_not_number.LIB", Reader::A, 2, "road number '1x' is not a number"},
        {"bad_a_entry_out_of_range.LIB", Reader::A, 9, "entry number 2001 is outside 1..2000"},
        {"bad_a_entry_kind_missing.LIB", Reader::A, 9, "entry 12: the kind in column 6 is not a digit"},
        {"bad_a_entry_empty_line.LIB", Reader::A, 9, "entry number (columns 1 to 4) is missing"},
        {"bad_a_ends_in_entries.LIB", Reader::A, 11,
         "ends before the line of asterisks that closes the entries"},
        {"bad_a_xyfactor_not_number.LIB", Reader::A, 15, "XYFACTOR is not a number"},
        {"bad_a_no_xmap_scale.LIB", Reader::A, 16, "ends before the XMAP_SCALE line"},
        {"bad_a_xyfactor_out_of_range.LIB", Reader::A, 15, "XYFACTOR is out of range"},
        {"bad_b_count_past_end.LIB", Reader::B, 11,
         "road 12 lists 5 points but the file ends after 3 of them"},
        {"bad_b_count_over_next_header.LIB", Reader::B, 7,
         "point 6 of road 11: expected Id, Dist, Elev, Y and X but found 4 fields"},
        {"bad_b_too_many_points.LIB", Reader::B, 1, "road 11 has 351 points; a road holds 0 to 350"},
        {"bad_b_road_out_of_range.LIB", Reader::B, 7, "road number 2001 is outside 1..2000"},
        {"bad_b_road_zero.LIB", Reader::B, 7, "road number 0 is outside 1..2000"},
        {"bad_b_count_not_number.LIB", Reader::B, 1, "road 11: the point count (columns 6 to 8) is missing"},
        {"bad_b_field_not_number.LIB", Reader::B, 4, "point 3 of road 11: '37.2O50' is not a number"},
        {"bad_b_field_out_of_range.LIB", Reader::B, 5, "point 4 of road 11: '1e40' is not a number in range"},
        {"bad_b_position_far_out.LIB", Reader::B, 5,
         "point 4 of road 11: the position 37.208, 100000002004087734272 is outside -360..360 degrees"},
        {"bad_b_point_line_short.LIB", Reader::B, 3,
         "point 2 of road 11: expected Id, Dist, Elev, Y and X but found 3"},
        {"bad_b_point_line_empty.LIB", Reader::B, 4, "point 3 of road 11: the line is empty"},
        {"bad_b_point_id_out_of_range.LIB", Reader::B, 3, "point 2 of road 11: Id 2500 is outside 0..2000"},
        {"bad_start_too_many.LIB", Reader::Start, 101, "more than 100 start locations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        RoadDatabase db;
        const std::string text = fixture(c.file);
        Outcome p;
        switch (c.reader) {
            case Reader::A:
                p = ParseRoadsA(text, db);
                break;
            case Reader::B:
                p = ParseRoadsB(text, db);
                break;
            case Reader::Start:
                p = ParseStartFile(text, db);
                break;
        }
        ASSERT_FALSE(p.ok());
        EXPECT_EQ(p.problem().line, c.line);
        EXPECT_NE(p.problem().text.find(c.what), std::string::npos) << p.problem().text;
        // A refused start file leaves no locations, not the first 100.
        if (c.reader == Reader::Start) {
            EXPECT_EQ(db.Start_Count(), 0);
        }
    }
}

TEST(RoadsReader, MoreThanTwoThousandEntriesIsAFault) {
    std::string text = "****\r\n";
    for (int i = 0; i < kMaxEntry; ++i) text += "   1 1 Same Number Road\r\n";
    RoadDatabase db;
    ASSERT_TRUE(ParseRoadsA(text + "****\r\n1.000 = XYFACTOR\r\n0.000 = XMAP_SCALE\r\n", db).ok());
    text += "   2 1 One Too Many\r\n****\r\n1.000 = XYFACTOR\r\n0.000 = XMAP_SCALE\r\n";
    const auto p = ParseRoadsA(text, db);
    ASSERT_FALSE(p.ok());
    EXPECT_EQ(p.problem().line, kMaxEntry + 2);
    EXPECT_EQ(p.problem().text, "more than 2000 entries");
    EXPECT_EQ(db.Road_Count(), kMaxEntry);
}

}  // namespace
