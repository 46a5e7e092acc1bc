// The learned pace under the prediction panel: shown with the route, applied with one click, absent
// when the ride log has too few rides on stored routes.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

#include "common/ui/main_controls.h"
#include "ridelog/learned_pace.h"
#include "ridelog/ui/rw_log.h"
#include "routes/predictions.h"
#include "routes_window_fixture.h"

namespace {

class LearnedPaceOfferTest : public RoutesWindowTest {
  protected:
    void SetUp() override {
        RoutesWindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QLabel* label() { return form->findChild<QLabel*>("Learned_Pace_label"); }
    QPushButton* use() { return form->findChild<QPushButton*>("Learned_Pace_button"); }
};

TEST_F(LearnedPaceOfferTest, OfferedBelowThePanelAndUsedWithOneClick) {
    ASSERT_TRUE(label() && use());
    EXPECT_FALSE(label()->isVisible()) << "no panel, no offer";
    showRoute("SKG032");
    // Ann's log names a stored route in most of her rides; the newest twenty count.
    const auto fit = LearnedPace(session);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rides, kRecentPaceRides);
    ASSERT_TRUE(label()->isVisible());
    ASSERT_TRUE(use()->isVisible());
    EXPECT_EQ(text(label()), PaceFitText(*fit));
    EXPECT_GE(label()->y(), c().Predictions_frame->geometry().bottom());
    ASSERT_NE(c().Pace_scroll->value(), fit->pace);
    const std::string timeBefore = text(c().RT_text);

    QTest::mouseClick(use(), Qt::LeftButton);
    EXPECT_EQ(c().Pace_scroll->value(), fit->pace);
    EXPECT_EQ(text(c().Pace_Text), PaceCode(fit->pace));
    EXPECT_NE(text(c().RT_text), timeBefore) << "predicted again at the learned pace";
    EXPECT_FALSE(use()->isEnabled()) << "nothing left to apply";
    c().Pace_scroll->setValue(fit->pace - 1);
    EXPECT_TRUE(use()->isEnabled());
}

// At every character size on a large and a laptop screen the offer is on screen, below the panel's
// rows: where the space below the split is short, the panel moves up into the turn listing instead.
TEST_F(LearnedPaceOfferTest, OnScreenBelowThePanelAtEveryCharacterSize) {
    const QSize screens[] = {{1600, 1000}, {1366, 768}};
    for (int size = 1; size <= 3; ++size) {
        ASSERT_TRUE(Choose(form->menus.Options, form->menus.Character_size[static_cast<size_t>(size - 1)]));
        for (const QSize& screen : screens) {
            form->resize(screen);
            showRoute("SKG032");
            QApplication::processEvents();
            const std::string where = "size " + std::to_string(size) + " at " +
                                      std::to_string(screen.width()) + "x" + std::to_string(screen.height());
            const QRect inner(QPoint(0, 0), form->inner()->size());
            const QRect frame = c().Predictions_frame->geometry();
            const QRect total = c().TT_text->geometry().translated(frame.topLeft());
            EXPECT_TRUE(inner.contains(total)) << where << ": Total Time cut off";
            EXPECT_LE(c().T_list->geometry().bottom(), frame.top()) << where;
            for (QWidget* w : std::initializer_list<QWidget*>{label(), use()}) {
                EXPECT_TRUE(w->isVisible()) << where << ": " << w->objectName().toStdString();
                EXPECT_TRUE(inner.contains(w->geometry())) << where << ": " << w->objectName().toStdString();
                EXPECT_GT(w->y(), frame.bottom()) << where << ": " << w->objectName().toStdString();
            }
            QTest::mouseClick(c().End_button, Qt::LeftButton);
        }
    }
}

TEST_F(LearnedPaceOfferTest, TheLogIsReadAgainAfterTheRideLogOption) {
    showRoute("SKG032");
    const std::string before = text(label());
    QTest::mouseClick(c().End_button, Qt::LeftButton);

    // Slow days since: the log now holds three rides of the big climbing day, typed with the route
    // lookup (the title as description).
    const std::string title = "Big climbing day: out Creamery Creek Road, home by Tannery Summit Road";
    home.write("RIDELOG1.LIB",
               "Ridelog File for Ann Kessler\r\n"
               "070501 R  76.5  5169. 10.2 " +
                   title +
                   "\r\n"
                   "070508 R  76.5  5169. 10.6 " +
                   title +
                   "\r\n"
                   "070515 R  76.5  5169. 10.4 " +
                   title + "\r\n");
    ASSERT_TRUE(Choose(form->menus.RideLog, form->menus.Menu_RideLog_Option[0]));
    RW_Log* log = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<RW_Log*>(w); l && l->isVisible()) log = l;
    ASSERT_NE(log, nullptr);
    log->menus.Menu_End_RideLog->trigger();  // nothing changed: nothing asked, nothing written

    showRoute("SKG032");
    const auto fit = LearnedPace(session);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rides, 3);
    EXPECT_EQ(text(label()), PaceFitText(*fit));
    EXPECT_NE(text(label()), before);
}

TEST_F(LearnedPaceOfferTest, TooFewRidesOnStoredRoutesOfferNothing) {
    home.write("RIDELOG1.LIB",
               "Ridelog File for Ann Kessler\r\n"
               "050108 R  42.4   454. 15.8 ALV044 Loop out Misty Glen Avenue\r\n"
               "050127 R  42.4   454. 16.3 XYZ123 a route that is not stored\r\n"
               "050216 R  30.0   900. 14.0 bike ride\r\n"
               "050303 R  16.3    39. 16.8 HBV043 Loop out Black Oak Road\r\n");
    startProgram();
    form->activateWindow();
    showRoute("SKG032");
    EXPECT_FALSE(LearnedPace(session));
    EXPECT_FALSE(label()->isVisible());
    EXPECT_FALSE(use()->isVisible());
}

}  // namespace
