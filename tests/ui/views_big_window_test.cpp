// The Big window: opening the enlarged plan and profile from the main window, the read-outs, End.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include "views/ui/big_window.h"
#include "views_window_fixture.h"

namespace {

// One row of the opening table: the option in force, where the main window is clicked, and the
// Big_Chart_Kind expected afterwards; `name` becomes the test's case name through the lambda given
// to INSTANTIATE_TEST_SUITE_P.
struct OpenCase {
    const char* name;
    int opt;
    bool onPlan;  // a press on the main plan, else a click on the main profile
    int kind;     // Big_Chart_Kind afterwards; 0 when the window stays closed
};

class BigOpenTest : public ViewsWindowTest, public ::testing::WithParamInterface<OpenCase> {};

// Each case sets session.Opt, then presses the main plan or clicks the main profile. It expects
// Big_Chart_Kind to be the case's kind and the window to be shown exactly when that kind is
// non-zero. A shown window must fill the primary screen's available area and show only the clicked
// view's box, with a picture of the window's size.
TEST_P(BigOpenTest, OpensTheEnlargedViewOnlyWhileARouteIsShown) {
    const OpenCase& k = GetParam();
    session.Opt = k.opt;
    if (k.onPlan)
        QTest::mousePress(form->c.Plan, Qt::LeftButton, {}, QPoint(20, 20));
    else
        QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));

    BigWindow& big = *form->Big();
    EXPECT_EQ(session.views.Big_Chart_Kind, k.kind);
    ASSERT_EQ(big.isVisible(), k.kind != 0);
    // A closed window has no boxes or pictures to check, so the case ends once the kind and
    // visibility agree.
    if (k.kind == 0) return;
    PictureBox* shown = k.onPlan ? big.c.Plan : big.c.Profile;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(big.frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(big.size(), screen.size());
    // Exactly one of the three boxes may be visible, the one matching the clicked view; Chart
    // stays hidden in both kinds.
    for (PictureBox* box : {big.c.Plan, big.c.Profile, big.c.Chart})
        EXPECT_EQ(box->isVisible(), box == shown);
    EXPECT_EQ(shown->image().size(), big.size());
    EXPECT_TRUE(big.c.Plot_button->isVisible());
    if (k.onPlan) {
        const auto at = [&](int p) {
            return PixelOf(*shown, To_Big_Plan_X(session.views, point(p).X),
                           To_Big_Plan_Y(session.views, point(p).Y));
        };
        // The midpoint between the pixels of points 13 and 14 lies on the drawn segment joining
        // them, so it must be black within one pixel.
        EXPECT_TRUE(ColourNear(shown->image(), (at(13) + at(14)) / 2, kBlack, 1)) << "the route";
        EXPECT_TRUE(ColourNear(shown->image(), at(16), kLightRed, 4)) << "end triangle";
        // offRoute returns plan coordinates away from the route; the pixel there must also be
        // black, so the plan draws more than the route itself.
        const auto [riverX, riverY] = offRoute();
        EXPECT_TRUE(ColourNear(
            shown->image(),
            PixelOf(*shown, To_Big_Plan_X(session.views, riverX), To_Big_Plan_Y(session.views, riverY)),
            kBlack, 1))
            << "the other roads in black";
    } else {
        // At 3.4 miles and 150 ft the pixel lies below the curve, and tolerance 0 demands exactly
        // kProfileBlue there.
        const QPoint under =
            PixelOf(*shown, To_Big_Profile_X(session.views, 3.4), To_Big_Profile_Y(session.views, 150));
        EXPECT_TRUE(ColourNear(shown->image(), under, kProfileBlue, 0));
    }
}

// Two cases open the window (plan gives kind 3, profile kind 4); the other two leave it closed
// because the option is none or a route is being created.
INSTANTIATE_TEST_SUITE_P(Clicks, BigOpenTest,
                         ::testing::Values(OpenCase{"PlanWhileShown", kOptShow, true, 3},
                                           OpenCase{"ProfileWhileShown", kOptShow, false, 4},
                                           OpenCase{"PlanWithNoOption", kOptNone, true, 0},
                                           OpenCase{"ProfileWhileCreating", kOptCreate, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

using BigWindowTest = ViewsWindowTest;

// After a pick in the listing with no big plan drawn before, the big plan still fits the route.
TEST_F(BigWindowTest, BigPlanFitsTheRouteWhenNoEarlierScaleExists) {
    session.views.View_Mode = 2;
    QTest::mousePress(form->c.Plan, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(form->Big()->isVisible());
    // A non-zero Big_Plan_Xscale shows a scale was worked out at this press; the hundred black
    // pixels show the route fell inside that scale's view.
    EXPECT_NE(session.views.Big_Plan_Xscale, 0);
    EXPECT_GT(CountColour(form->Big()->c.Plan->image(), kBlack), 100);
}

TEST_F(BigWindowTest, EndHidesTheWindowAndItsReadout) {
    QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));
    BigWindow& big = *form->Big();
    ASSERT_TRUE(big.isVisible());
    // A press inside the big profile raises its read-out first, so End can be seen to hide it as
    // well as the window.
    QTest::mousePress(big.c.Profile, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(big.c.Roadname_Text1->isVisible());
    QTest::mouseClick(big.c.End_button, Qt::LeftButton);
    EXPECT_FALSE(big.isVisible());
    EXPECT_TRUE(big.c.Roadname_Text1->isHidden());
    EXPECT_EQ(session.views.Big_Chart_Kind, 4);  // kept for printing
}

// One press for the read-out test: which view, which track point is pressed, whether the press
// moves to the box's right edge, and the exact text expected.
struct ReadoutCase {
    const char* name;
    bool plan;
    int point;         // the track point pressed on
    bool atRightEdge;  // pressed at the box's right edge, level with that point
    const char* text;
};

class BigReadoutTest : public ViewsWindowTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(BigReadoutTest, PressShowsDistanceAndClimbingThatStayAfterRelease) {
    const ReadoutCase& k = GetParam();
    if (k.plan)
        QTest::mousePress(form->c.Plan, Qt::LeftButton, {}, QPoint(20, 20));
    else
        QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));
    BigWindow& big = *form->Big();
    PictureBox* box = k.plan ? big.c.Plan : big.c.Profile;
    QLineEdit* readout = k.plan ? big.c.Roadname_Text : big.c.Roadname_Text1;
    const ViewState& v = session.views;
    const TrackPoint& p = point(k.point);
    QPoint at = k.plan ? PixelOf(*box, To_Big_Plan_X(v, p.X), To_Big_Plan_Y(v, p.Y))
                       : PixelOf(*box, To_Big_Profile_X(v, p.Cum_Dist), To_Big_Profile_Y(v, p.Elev));
    // Two pixels in from the right edge there is no room for the read-out to the press's right, so
    // it must be pulled back until its right edge meets the box's.
    if (k.atRightEdge) at.setX(box->width() - 2);

    QTest::mousePress(box, Qt::LeftButton, {}, at);
    ASSERT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->parentWidget(), box);
    EXPECT_EQ(readout->text().toStdString(), k.text);
    // Char_Height is in twips; dividing by twips per pixel gives one text line in pixels, and the
    // read-out must sit that far above the press, give or take one pixel.
    const double charHeightPixels = session.layout.Char_Height / TwipsPerPixelY(*box);
    EXPECT_NEAR(readout->y(), at.y() - charHeightPixels, 1);
    if (k.atRightEdge)
        EXPECT_EQ(readout->geometry().right() + 1, box->width());
    else
        EXPECT_EQ(readout->x(), at.x());
    // Wider than its text's advance, so the read-out never clips its own figures.
    EXPECT_GT(readout->width(), readout->fontMetrics().horizontalAdvance(readout->text()));

    QTest::mouseRelease(box, Qt::LeftButton, {}, at);
    EXPECT_TRUE(readout->isVisible());
    QTest::mouseClick(big.c.End_button, Qt::LeftButton);
    EXPECT_FALSE(readout->isVisible());
}

// The text is distance to two places and climb with a trailing point. Pressed at the right edge
// level with point 16, the profile still reads that last point, 4.20 miles and 300 ft.
INSTANTIATE_TEST_SUITE_P(
    Presses, BigReadoutTest,
    ::testing::Values(ReadoutCase{"PlanAtTheCrest", true, 7, false, "2.00 miles, 80. ft"},
                      ReadoutCase{"PlanAtHillLaneTop", true, 13, false, "3.80 miles, 300. ft"},
                      ReadoutCase{"ProfileAtTheStart", false, 1, false, "0.00 miles, 0. ft"},
                      ReadoutCase{"ProfileBeyondTheEnd", false, 16, true, "4.20 miles, 300. ft"}),
    [](const auto& param) { return std::string(param.param.name); });

// A press above the curve reads the curve at that distance, as a press on the curve does, even where
// a higher part of the curve lies nearer; a press at the very top still shows the whole box.
TEST_F(BigWindowTest, APressAboveTheCurveReadsTheCurveAtThatDistance) {
    QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));
    BigWindow& big = *form->Big();
    PictureBox* box = big.c.Profile;
    QLineEdit* readout = big.c.Roadname_Text1;
    const ViewState& v = session.views;
    const struct {
        int point;
        const char* text;
    } cases[] = {{7, "2.00 miles, 80. ft"}, {13, "3.80 miles, 300. ft"}};
    for (const auto& k : cases) {
        const QPoint onCurve = PixelOf(*box, To_Big_Profile_X(v, point(k.point).Cum_Dist),
                                       To_Big_Profile_Y(v, point(k.point).Elev));
        // Two heights above the curve: halfway up from it and two pixels from the top. Both must
        // read the curve at the pressed distance, not a nearer high part of it.
        for (int y : {onCurve.y() / 2, 2}) {
            SCOPED_TRACE(std::to_string(k.point) + " at y " + std::to_string(y));
            // Hidden first, so a visible read-out afterwards can only come from this press.
            readout->hide();
            const QPoint at(onCurve.x(), y);
            QTest::mousePress(box, Qt::LeftButton, {}, at);
            QTest::mouseRelease(box, Qt::LeftButton, {}, at);
            ASSERT_TRUE(readout->isVisible());
            EXPECT_EQ(readout->text().toStdString(), k.text);
            // At y 2 there is no line's room above the press; the read-out is kept at or below the
            // top and wholly inside the box.
            EXPECT_GE(readout->y(), 0);
            EXPECT_TRUE(box->rect().contains(readout->geometry()));
        }
    }
}

}  // namespace
