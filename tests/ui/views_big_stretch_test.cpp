// Stretch statistics in the Big window: a drag across the profile marks a stretch and shows its
// figures; Escape clears it; a press without a drag still shows the read-out.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "common/ui/main_controls.h"
#include "views/ui/big_window.h"
#include "views_window_fixture.h"

namespace {

class BigStretchTest : public ViewsWindowTest {
  protected:
    void SetUp() override {
        ViewsWindowTest::SetUp();
        QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_TRUE(big().isVisible());
    }
    BigWindow& big() { return *form->Big(); }
    PictureBox& box() { return *big().c.Profile; }
    QPoint at(double miles, double feet) {
        return PixelOf(box(), To_Big_Profile_X(session.views, miles), To_Big_Profile_Y(session.views, feet));
    }
    // The mouse moved with the left button held, as the pointer crosses the picture.
    void dragTo(QPoint to) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), box().mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box(), &move);
    }
    void drag(QPoint from, QPoint to, int steps = 5) {
        QTest::mousePress(&box(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) dragTo(from + (to - from) * i / steps);
        QTest::mouseRelease(&box(), Qt::LeftButton, {}, to);
    }
    QString figures() { return big().c.Stretch_Text->text(); }
};

TEST_F(BigStretchTest, DragMarksTheStretchAndShowsItsFiguresUntilEscape) {
    const QImage before = box().image().copy();
    const int redBefore = CountColour(before, kLightRed);  // the end triangle
    // From the crest after the mill (2.00 miles, 80 ft climbed) to the top of Hill Lane (3.80, 300 ft),
    // dragged from right to left.
    drag(at(point(13).Cum_Dist, point(13).Elev), at(point(7).Cum_Dist, point(7).Elev));

    QLabel* text = big().c.Stretch_Text;
    ASSERT_TRUE(text->isVisible());
    EXPECT_FALSE(big().c.Roadname_Text1->isVisible()) << "the press's read-out gives way";
    const QStringList lines = figures().split('\n');
    ASSERT_EQ(lines.size(), 4) << figures().toStdString();
    // A pixel is a few thousandths of a mile here: the figures are those of the points to a pixel.
    EXPECT_TRUE(lines[0].startsWith("Stretch 2.0") || lines[0].startsWith("Stretch 1.99"))
        << lines[0].toStdString();
    EXPECT_NEAR(lines[1].section(' ', 0, 0).toDouble(), 1.80, 0.02);
    EXPECT_NEAR(lines[1].section(", ", 1).section(' ', 0, 0).toDouble(), 220, 3);
    EXPECT_TRUE(lines[2].startsWith("average grade ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("riding time 00:")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(" at " + form->c.Pace_Text->text() + ", " + form->c.RF_Text->text()))
        << lines[3].toStdString();
    // The mark: the curve between the ends in light red, nothing of it outside.
    const QImage marked = box().image().copy();
    EXPECT_TRUE(ColourNear(marked, at(point(10).Cum_Dist, point(10).Elev), kLightRed, 2));
    EXPECT_GT(CountColour(marked, kLightRed), redBefore + 100);
    EXPECT_FALSE(ColourNear(marked, at(point(4).Cum_Dist, point(4).Elev), kLightRed, 2));
    EXPECT_FALSE(text->geometry().contains(at(point(10).Cum_Dist, point(10).Elev)))
        << "the figures beside it";

    // The prediction panel's pace counts: a faster pace, a shorter time for the next stretch.
    const QString slowTime = lines[3];
    form->c.Pace_scroll->setValue(form->c.Pace_scroll->value() + 6);
    drag(at(point(7).Cum_Dist, point(7).Elev), at(point(13).Cum_Dist, point(13).Elev));
    ASSERT_TRUE(text->isVisible());
    EXPECT_NE(figures().split('\n').value(3), slowTime);
    EXPECT_EQ(box().image(), marked) << "the new mark replaces the old one";

    QTest::keyClick(&big(), Qt::Key_Escape);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(box().image(), before) << "Escape leaves the profile as it was drawn";
}

TEST_F(BigStretchTest, PressWithoutDragShowsTheReadoutOnly) {
    const QImage before = box().image().copy();
    const QPoint p = at(point(13).Cum_Dist, point(13).Elev);
    QTest::mousePress(&box(), Qt::LeftButton, {}, p);
    dragTo(p + QPoint(2, 1));  // a hand's tremor is no drag
    EXPECT_TRUE(big().c.Roadname_Text1->isVisible());
    QTest::mouseRelease(&box(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(big().c.Stretch_Text->isVisible());
    EXPECT_EQ(box().image(), before);
}

TEST_F(BigStretchTest, EndOrANewPictureDropsTheStretch) {
    const QImage before = box().image().copy();
    drag(at(1, 100), at(3, 100));
    ASSERT_TRUE(big().c.Stretch_Text->isVisible());
    QTest::mouseClick(big().c.End_button, Qt::LeftButton);
    EXPECT_TRUE(big().c.Stretch_Text->isHidden());

    QTest::mouseClick(form->c.Profile, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(big().isVisible());
    EXPECT_TRUE(big().c.Stretch_Text->isHidden());
    EXPECT_EQ(box().image(), before) << "the profile drawn anew, without the mark";
}

}  // namespace
