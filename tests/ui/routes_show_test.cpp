// Showing a stored route: the turn listing, title, views and prediction panel; title editing, Select
// and picks in the listing.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "routes_window_fixture.h"

namespace {

// Whether a picture holds anything but its background.
bool drawn(const PictureBox& box) {
    // Compares every pixel with the background colour and stops at the first one that differs. An
    // empty image counts as not drawn.
    const QImage& image = box.image();
    const QRgb background = box.background().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

// Activates the window and waits until it is active, so that the focus checks in these tests see
// real keyboard focus.
class RouteShowTest : public RoutesWindowTest {
  protected:
    void SetUp() override {
        RoutesWindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The four prediction results in a fixed order: HR, AS, RT, TT.
    std::vector<std::string> outputs() {
        return {text(c().HR_text), text(c().AS_text), text(c().RT_text), text(c().TT_text)};
    }
    // Selecting everything first makes the typed text replace what the box held.
    void typeInto(QLineEdit* box, const char* typed) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
};

using Lines = std::vector<std::string>;

TEST_F(RouteShowTest, AClickTracesTheRouteAndShowsIt) {
    showRoute("SKG032");
    const Lines listing = lines(c().T_list);
    // Five head lines (number, two start lines, a blank and the column header), then one line per
    // road with distance, climbing and road number.
    ASSERT_EQ(listing.size(), 25u);
    EXPECT_EQ(Lines(listing.begin(), listing.begin() + 7),
              (Lines{"Route number SKG032", "Start at Skyline Boulevard        ",
                     "     and Tannery Summit Road      ", " ", "  Dist  Climb   Road #-Name    ",
                     "  0.00      0.  0-Skyline Boulevard        ",
                     " 13.54    476.  1-Creamery Creek Road      "}));
    EXPECT_EQ(listing.back(), " 76.46   5169. 16-Skyline Boulevard        ");

    EXPECT_EQ(text(c().Title_box), "Big climbing day: out Creamery Creek Road, home by Tannery Summit Road");
    // Char_Width is in twips, so dividing by twips per pixel gives one character's width in
    // pixels. The title box spans the inner width less 57 characters, within a pixel for rounding.
    const double charWidthPx = session.layout.Char_Width / TwipsPerPixelX(*form);
    EXPECT_NEAR(c().Title_box->width(), form->inner()->width() - 57 * charWidthPx, 1.0);
    EXPECT_EQ(text(c().Label1), "Show existing route ---");
    EXPECT_EQ(text(c().Label2), "Plot, End, or select another route.");
    for (QWidget* w : std::initializer_list<QWidget*>{c().Plan, c().Profile, c().Title_box, c().Plot_button,
                                                      c().End_button, c().Select_button, c().T_list,
                                                      c().Predictions_frame})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{c().Route_list, c().Routes_frame, c().F_list,
                                                      c().MapBox, c().Undo_button})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(c().Select_button->text(), "Select");
    EXPECT_TRUE(drawn(*c().Plan));
    EXPECT_TRUE(drawn(*c().Profile));

    // The totals shown here match the listing's last line: 76.46 miles and 5169 feet.
    EXPECT_EQ(text(c().Miles_text), " 76.46");
    EXPECT_EQ(text(c().Climbing_text), "  5169.");
    EXPECT_EQ(text(c().Pace_Text), "MB");
    EXPECT_EQ(text(c().RF_Text), "0.75");
    // Default pace is MB and RF is 0.75. The expected figures agree with riding time = distance ÷
    // AS and total = riding ÷ RF: 76.46 ÷ 14.62 is about 313.8 minutes, shown as 05:14, and 313.8
    // ÷ 0.75 is about 418.4 minutes, shown as 06:58.
    EXPECT_EQ(outputs(), (Lines{" 67.6", "14.62", "05:14", "06:58"}));
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_EQ(session.helpKey, "Show");
}

TEST_F(RouteShowTest, ThePredictionPanelFollowsEveryInput) {
    showRoute("OKC011");
    // A distance and climbing of the rider's own, Enter in either box.
    typeInto(c().Miles_text, "30");
    typeInto(c().Climbing_text, "1500");
    // Return in either box recomputes from both boxes. 30 miles ÷ 15.50 is about 116.1 minutes,
    // shown as 01:56, and 116.1 ÷ 0.75 is about 154.8 minutes, shown as 02:35.
    QTest::keyClick(c().Climbing_text, Qt::Key_Return);
    EXPECT_EQ(outputs(), (Lines{" 50.0", "15.50", "01:56", "02:35"}));

    // A click on a result hands the keys to the pace scroll bar.
    QTest::mouseClick(c().HR_text, Qt::LeftButton);
    ASSERT_TRUE(c().Pace_scroll->hasFocus());
    // One step right raises the pace from MB to MB+. AS rises to 16.17, and 30 ÷ 16.17 gives
    // 01:51.
    QTest::keyClick(c().Pace_scroll, Qt::Key_Right);
    EXPECT_EQ(text(c().Pace_Text), "MB+");
    EXPECT_EQ(outputs(), (Lines{" 50.0", "16.17", "01:51", "02:28"}));

    QTest::mouseClick(c().RF_Text, Qt::LeftButton);
    ASSERT_TRUE(c().RF_scroll->hasFocus());
    // End takes RF to its top value, 1.00, where the total time equals the riding time.
    QTest::keyClick(c().RF_scroll, Qt::Key_End);
    EXPECT_EQ(text(c().RF_Text), "1.00");
    EXPECT_EQ(outputs(), (Lines{" 50.0", "16.17", "01:51", "01:51"}));

    // No distance: the results stay.
    typeInto(c().Miles_text, "");
    QTest::keyClick(c().Miles_text, Qt::Key_Return);
    EXPECT_EQ(outputs(), (Lines{" 50.0", "16.17", "01:51", "01:51"}));
    // An empty distance is passed over quietly, without any warning box.
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(RouteShowTest, AClimbTooSteepForThePaceIsExplainedNotShown) {
    showRoute("OKC011");
    QTest::mouseClick(c().AS_text, Qt::LeftButton);
    QTest::keyClick(c().Pace_scroll, Qt::Key_Home);  // pace 0, "SL-"
    EXPECT_EQ(text(c().Pace_Text), "SL-");
    const Lines before = outputs();
    // Earlier boxes are cleared so that the count below sees only the prediction warning.
    fake.dialogs.messages.clear();
    typeInto(c().Miles_text, "1");
    // 400 feet of climbing in 1 mile at the slowest pace is refused. The box names the pace, and
    // the outputs keep their earlier values.
    typeInto(c().Climbing_text, "400");
    QTest::keyClick(c().Miles_text, Qt::Key_Return);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].title, "Predictions");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(fake.dialogs.messages[0].text.find("SL-"), std::string::npos);
    EXPECT_EQ(outputs(), before);
}

TEST_F(RouteShowTest, APickInTheListingPredictsUpToThatLine) {
    showRoute("SKG032");
    // Row 6 is road 1, at 13.54 miles and 476 feet, so the predictions cover just that stretch.
    // 13.54 ÷ 16.24 is about 50 minutes, and 50 ÷ 0.75 is about 67 minutes, shown as 01:07.
    clickRow(c().T_list, 6);
    EXPECT_EQ(text(c().Miles_text), " 13.54");
    EXPECT_EQ(text(c().Climbing_text), "    476.");
    EXPECT_EQ(outputs(), (Lines{" 35.2", "16.24", "00:50", "01:07"}));
    // The views are back to fitting once the located point is drawn.
    EXPECT_EQ(session.views.View_Mode, 1);
    // A head line is no pick.
    clickRow(c().T_list, 2);
    // Row 2, the second start line, leaves the distance at 13.54.
    EXPECT_EQ(text(c().Miles_text), " 13.54");
}

TEST_F(RouteShowTest, ArrowKeysChooseLinesAsClicksDo) {
    ASSERT_TRUE(showExisting());
    c().Route_list->setFocus();
    QTest::keyClick(c().Route_list, Qt::Key_Down);  // from the header down to the first route: shown
    ASSERT_TRUE(c().T_list->isVisible());
    EXPECT_EQ(lines(c().T_list)[0], "Route number OKC011");
    // In the listing the arrow keys predict up to the line reached.
    clickRow(c().T_list, 5);
    const std::string atFive = text(c().Miles_text);
    QTest::keyClick(c().T_list, Qt::Key_Down);
    EXPECT_NE(text(c().Miles_text), atFive);
    EXPECT_EQ(text(c().Miles_text), lines(c().T_list)[6].substr(0, 6));
}

// Shrinking and restoring the window, or another character size, draws the shown route again.
TEST_F(RouteShowTest, ALayoutChangeRedrawsThePictures) {
    showRoute("SKG032");
    // Counts black pixels on every second row and column, masking off alpha. The drawn route must
    // still leave some after each change.
    auto blackPixels = [this] {
        const QImage& image = c().Plan->image();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) n += (image.pixel(x, y) & 0xFFFFFF) == 0;
        return n;
    };
    ASSERT_GT(blackPixels(), 0);
    const QSize size = form->size();
    // Shrinks the window by 300 by 200 pixels and lets the resize events run before looking.
    form->resize(size.width() - 300, size.height() - 200);
    QApplication::processEvents();
    EXPECT_GT(blackPixels(), 0);
    // The picture's image follows the widget's new size rather than keeping the old one.
    EXPECT_EQ(c().Plan->image().size(), c().Plan->size());
    form->resize(size);
    QApplication::processEvents();
    EXPECT_GT(blackPixels(), 0);
    EXPECT_EQ(c().Plan->image().size(), c().Plan->size());
    // A character size change is called directly, with no event-loop pass before the check.
    form->Character_size_Click(2);
    EXPECT_GT(blackPixels(), 0);
    EXPECT_EQ(c().Plan->image().size(), c().Plan->size());
}

TEST_F(RouteShowTest, SelectGoesBackToTheListWithTheRouteSelected) {
    ASSERT_TRUE(showExisting());
    // The list is sorted by climbing before the pick, so the list shown after Select can prove the
    // sort was kept.
    QTest::mouseClick(c().Sort_opt[1], Qt::LeftButton);
    clickRoute("SKG010");
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    EXPECT_TRUE(c().Route_list->isVisible());
    EXPECT_TRUE(c().Routes_frame->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{c().Plan, c().Profile, c().Title_box, c().Plot_button,
                                                      c().Select_button, c().T_list, c().Predictions_frame})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_NE(c().Route_list->currentItem(), nullptr);
    // The route that was shown stays the current line of the list.
    EXPECT_EQ(c().Route_list->currentItem()->text().left(6), "SKG010");
    EXPECT_EQ(text(c().Label1), "Select a Route to Show - ");
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_EQ(listedNumbers().front(), "GCB021");  // still by climbing
    clickRoute("HBV010");
    EXPECT_EQ(lines(c().T_list)[0], "Route number HBV010");
}

struct TitleKeyCase {
    const char* name;
    Qt::Key key;
};

class TitleEditing : public RouteShowTest, public ::testing::WithParamInterface<TitleKeyCase> {};

TEST_P(TitleEditing, AStoredTitleReachesTheRoutesFileOnExitAndTheNextStart) {
    const std::string before = home.read("ROUTES3.LIB");
    showRoute("SKG032");
    c().Title_box->setFocus();
    QTest::keyClick(c().Title_box, Qt::Key_End);
    QTest::keyClick(c().Title_box, Qt::Key_Backspace);  // empties the whole box
    EXPECT_EQ(text(c().Title_box), "");
    QTest::keyClicks(c().Title_box, "Creamery and Tannery climbs");
    // Enter or Tab stores the title: the flag is set and the list line shows the new title at
    // once.
    QTest::keyClick(c().Title_box, GetParam().key);
    EXPECT_EQ(session.Routes_Changed, 1);
    EXPECT_EQ(session.Opt_Step, 2);
    const QListWidgetItem* line = c().Route_list->currentItem();
    ASSERT_NE(line, nullptr);
    // The list line is the number, the mileage rounded to one decimal (76.46 becomes 76.5), the
    // climbing, and then the title padded to 80 characters (27 letters plus 53 spaces).
    EXPECT_EQ(line->text().toStdString(),
              "SKG032  76.5  5169 Creamery and Tannery climbs" + std::string(53, ' '));

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    fake.dialogs.answers = {MsgAnswer::Yes};  // keep a backup
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    EXPECT_TRUE(form->programEnded());
    // The backup holds the file as it was before the edit.
    EXPECT_EQ(home.read("ROUTES3.BAK"), before);
    const std::string after = home.read("ROUTES3.LIB");
    // In the file, the 80-character title line comes right before the route's header line.
    EXPECT_NE(after.find("Creamery and Tannery climbs" + std::string(53, ' ') + "\r\nSKG032,    76.5 miles,"),
              std::string::npos);

    // Starting again reads the written file. Columns 19 to 45 of the list line hold the title: 6
    // for the number, 2 spaces, 4 for miles, 2 spaces, 4 for climbing and 1 space.
    startProgram();
    ASSERT_TRUE(showExisting());
    EXPECT_EQ(c().Route_list->item(rowStarting(c().Route_list, "SKG032"))->text().mid(19, 27),
              "Creamery and Tannery climbs");
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleEditing,
                         ::testing::Values(TitleKeyCase{"Enter", Qt::Key_Return},
                                           TitleKeyCase{"Tab", Qt::Key_Tab}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RouteShowTest, TypingThatIsNotStoredGivesWayToTheStoredTitle) {
    showRoute("HBV010");
    const std::string stored = text(c().Title_box);
    c().Title_box->setFocus();
    QTest::keyClicks(c().Title_box, " and more");
    // The typing ends with neither Enter nor Tab, and focus moves away. The box then returns to
    // the stored title, and nothing is marked changed.
    c().Miles_text->setFocus();
    EXPECT_EQ(text(c().Title_box), stored);
    EXPECT_EQ(session.Routes_Changed, 0);
}

TEST_F(RouteShowTest, ARouteTheRoadsNoLongerFitIsExplainedAndTheListStays) {
    // Skyline Boulevard never meets Vineyard Boulevard.
    home.write("ROUTES3.LIB",
               home.read("ROUTES3.LIB") + "Broken by a road edit" + std::string(59, ' ') + "\r\n" +
                   "ZZZ001,     1.0 miles,      0. feet,   4 points\r\n   16   58   12 9999\r\n");
    // The appended route has an 80-character title (21 letters and 59 spaces) and a header whose 4
    // points count every number on its points line, 9999 included. Starting again reads it in.
    startProgram();
    ASSERT_TRUE(showExisting());
    clickRoute("ZZZ001");
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Exclamation);
    // Only the opening of the message is fixed; the full text is printed if it differs.
    EXPECT_EQ(fake.dialogs.messages[0].text.rfind("Route ZZZ001 cannot be traced: ", 0), 0u)
        << fake.dialogs.messages[0].text;
    EXPECT_TRUE(c().Route_list->isVisible());
    EXPECT_FALSE(c().T_list->isVisible());
    EXPECT_EQ(session.Opt_Step, 2);
    // The list still works after the failed trace.
    clickRoute("OKC011");
    EXPECT_TRUE(c().T_list->isVisible());
}

// The title line never opens with its text selected and a caret in it: a shown route's title is edited
// only after a click into it, and while a route is built the line is display text that takes no focus.
TEST_F(RouteShowTest, TheTitleLineOpensWithoutSelectionOrCaret) {
    showRoute("HBV010");
    ASSERT_TRUE(c().Title_box->isVisible());
    EXPECT_FALSE(c().Title_box->hasFocus());
    EXPECT_FALSE(c().Title_box->hasSelectedText());
    // Editable for a shown route, yet it has neither focus nor selection until clicked.
    EXPECT_FALSE(c().Title_box->isReadOnly());
    QTest::mouseClick(c().Title_box, Qt::LeftButton);
    EXPECT_TRUE(c().Title_box->hasFocus());

    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Create_a_New_Route));
    ASSERT_TRUE(c().Title_box->isVisible());
    EXPECT_EQ(text(c().Title_box), "Move cursor to select an area.");
    EXPECT_FALSE(c().Title_box->hasFocus());
    EXPECT_FALSE(c().Title_box->hasSelectedText());
    // While a route is built, the same box shows a prompt and is read-only, and a click gives it
    // no focus.
    EXPECT_TRUE(c().Title_box->isReadOnly());
    QTest::mouseClick(c().Title_box, Qt::LeftButton);
    EXPECT_FALSE(c().Title_box->hasFocus());
}

}  // namespace
