// Saving a shown route for a bike computer: the GPS button beside Plot, the save dialog, both formats.
#include <QPushButton>
#include <QScrollBar>

#include "routes/bike_files.h"
#include "routes/tcx_course.h"
#include "routes_window_fixture.h"

namespace {

// Fixture over the routes window that adds a lookup for the bike-computer button and a substring
// counter for checking the written files.
class BikeExportTest : public RoutesWindowTest {
  protected:
    // The button is found by its object name; a null result means the window never made it, which
    // the first test asserts before anything else.
    QPushButton* bikeButton() { return form->findChild<QPushButton*>("Bike_button"); }
    // The search resumes one character past each hit, so overlapping matches each count: "aaa"
    // holds "aa" twice.
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

// The button follows whether a route is drawn: hidden at start and over the bare list, shown once
// a route is clicked, hidden again by Select or End.
TEST_F(BikeExportTest, TheButtonStandsBesidePlotWhileARouteIsShown) {
    ASSERT_NE(bikeButton(), nullptr);
    EXPECT_FALSE(bikeButton()->isVisible());
    ASSERT_TRUE(showExisting());
    EXPECT_FALSE(bikeButton()->isVisible());  // the list alone: no route to save
    clickRoute("SKG032");
    ASSERT_TRUE(bikeButton()->isVisible());
    // It takes exactly the Undo button's rectangle, and neither Plot nor End may overlap it.
    EXPECT_EQ(bikeButton()->geometry(), c().Undo_button->geometry());
    EXPECT_FALSE(bikeButton()->geometry().intersects(c().Plot_button->geometry()));
    EXPECT_FALSE(bikeButton()->geometry().intersects(c().End_button->geometry()));
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    EXPECT_FALSE(bikeButton()->isVisible());
    clickRoute("SKG032");
    ASSERT_TRUE(bikeButton()->isVisible());
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    EXPECT_FALSE(bikeButton()->isVisible());
}

TEST_F(BikeExportTest, SavesTheShownRouteAsGpxAndTcx) {
    showRoute("SKG032");
    c().Pace_scroll->setValue(18);
    fake.dialogs.saveFiles = {home.file("ride.gpx"), home.file("ride.TCX"), home.file("plain")};
    for (int i = 0; i < 3; ++i) QTest::mouseClick(bikeButton(), Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.proposedSaves.size(), 3u);
    // Only the first dialog's proposal is checked: the route's name with .gpx in the listings
    // folder.
    EXPECT_EQ(fake.dialogs.proposedSaves[0], session.ListingPath("SKG032.gpx"));
    // Each save says where the file went.
    ASSERT_EQ(fake.dialogs.messages.size(), 3u);
    const char* saved[] = {"ride.gpx", "ride.TCX", "plain.gpx"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fake.dialogs.messages[i].icon, MsgIcon::Information);
        EXPECT_NE(fake.dialogs.messages[i].text.find(home.file(saved[i])), std::string::npos) << saved[i];
    }

    const std::string gpx = home.read("ride.gpx");
    EXPECT_NE(gpx.find("<gpx version=\"1.1\""), std::string::npos);
    EXPECT_EQ(count(gpx, "<rtept "), 21u);  // start, 17 road changes and listed landmarks, one passed, finish
    EXPECT_NE(gpx.find("<name>Right onto Creamery Creek Road</name>"), std::string::npos);
    // The bare name produced the same GPX text as the explicit .gpx save.
    EXPECT_EQ(home.read("plain.gpx"), gpx);  // no extension: GPX, named so

    const std::string tcx = home.read("ride.TCX");
    EXPECT_EQ(count(tcx, "<CoursePoint>"), 21u);
    // The TCX track holds as many points as the GPX track, so both formats are built from the same
    // traced points.
    EXPECT_EQ(count(tcx, "<Trackpoint>"), count(gpx, "<trkpt "));
    EXPECT_NE(tcx.find("<PointType>Right</PointType><Notes>Right onto Creamery Creek Road</Notes>"),
              std::string::npos);
    // Timed at the pace the panel shows.
    EXPECT_EQ(tcx, BikeFileText(session.roads, session.routes, session.track.Cur_Route, BikeFormat::Tcx, 18,
                                CourseToday())
                       .value());
    // A different pace gives different text, so the equality with pace 18 above shows the scroll
    // bar's value reaches the timing.
    EXPECT_NE(tcx, BikeFileText(session.roads, session.routes, session.track.Cur_Route, BikeFormat::Tcx, 13,
                                CourseToday())
                       .value());
}

// With no file queued the dialog answers as cancelled, and nothing is written or reported.
TEST_F(BikeExportTest, CancelWritesNothingAndAFailedWriteIsReported) {
    showRoute("SKG032");
    QTest::mouseClick(bikeButton(), Qt::LeftButton);  // cancelled
    EXPECT_TRUE(fake.dialogs.messages.empty());
    // A path under a folder that does not exist makes the write fail.
    fake.dialogs.saveFiles = {home.file("no/such/folder/ride.gpx")};
    QTest::mouseClick(bikeButton(), Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_NE(fake.dialogs.messages[0].text.find("could not be saved"), std::string::npos);
    // The failed save leaves no folder behind: the writer does not create missing directories.
    EXPECT_FALSE(std::filesystem::exists(home.file("no")));
}

}  // namespace
