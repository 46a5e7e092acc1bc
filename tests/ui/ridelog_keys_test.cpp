// The ride log window from the keyboard and its ways out: a keyword typed into the box, a description
// typed over the "route number not found" message, Enter on a focused button, the menus' letters and
// F10, closing with unsaved rides, hand-edited lines named at the opening, the input frame on a laptop
// screen.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "menu_key_checks.h"
#include "platform/picture_box.h"
#include "ridelog_window_fixture.h"
#include "views/ui/big_window.h"

namespace {

TEST_F(RideLogWindowTest, AKeywordTypedIntoTheBoxFiltersAndIsKeptAsTyped) {
    open(1);
    ASSERT_NE(log, nullptr);
    QComboBox* box = log->c.Filter_Keyword;
    box->setFocus();
    // The box keeps the focus and hands the keys to its line: a new word, then one a stored word
    // begins with, which stays as typed (completion made "Hill" the stored "hills").
    const struct {
        const char* typed;
        int rides;
    } cases[] = {{"tempo", 0}, {"hills", 2}, {"Hill", 4}};
    for (const auto& c : cases) {
        box->clearEditText();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->currentText(), c.typed);
        EXPECT_EQ(session.settings.Keyword[1], c.typed);
        EXPECT_EQ(log->c.RideLog_List->count(), c.rides) << c.typed;
    }
    EXPECT_EQ(session.settings.Keyword_Total, 3);
}

TEST_F(RideLogWindowTest, TypingADescriptionReplacesTheRouteNotFoundMessage) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    type(log->c.RD_Date_text, "070601");
    type(log->c.RD_RouteNum_Text, "zzz999");
    log->RouteNumLostFocus();
    ASSERT_EQ(log->c.RD_Description_text->text(), "route number not found");
    // Enter from box to box, as the frame is meant to be filled.
    for (QLineEdit* b : {log->c.RD_Distance_text, log->c.RD_Climbing_text, log->c.RD_Speed_text})
        QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClicks(log->c.RD_Description_text, "hill repeats");
    EXPECT_EQ(log->c.RD_Description_text->text(), "hill repeats");
}

TEST_F(RideLogWindowTest, EnterOnAFocusedButtonPressesIt) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    type(log->c.RD_Date_text, "070601");
    type(log->c.RD_Distance_text, "20");
    // Enter in the description box moves to the button; Enter there saves.
    QTest::keyClick(log->c.RD_Description_text, Qt::Key_Return);
    QTest::keyClick(log->c.RD_Save_button, Qt::Key_Return);
    EXPECT_EQ(session.ridelog.Ride_Count(), 8);
    QTest::keyClick(log->c.RD_End_button, Qt::Key_Enter);
    EXPECT_TRUE(log->c.Filter_frame->isVisible());
    // The edit frame's Save as well.
    log->c.RideLog_List->setCurrentRow(0);
    log->Edit_Ride();
    type(log->c.RD_Speed_text, "17.0");
    QTest::keyClick(log->c.RD_Save_button, Qt::Key_Return);
    EXPECT_FLOAT_EQ(session.ridelog.Rides[0].Speed, 17.0f);
}

TEST_F(RideLogWindowTest, EveryMenuHasALetterAndF10OpensTheMenuBar) {
    open(1);
    ASSERT_NE(log, nullptr);
    ExpectMnemonics(log->menuBar()->actions(), "ride log");
    ExpectMenuKeys(*log, "ride log");
    log->menus.Menu_End_RideLog->trigger();
    ExpectMnemonics(form->menuBar()->actions(), "main window", form->menus.Menu_RideLog_Option);
    ExpectMenuKeys(*form, "main window");
}

// Escape closes the Big window a chart was opened in.
TEST_F(RideLogWindowTest, EscapeClosesTheBigWindow) {
    open(1);
    ASSERT_NE(log, nullptr);
    BigWindow& big = *form->Big();
    for (QWidget* focus : std::initializer_list<QWidget*>{big.c.Chart, big.c.Plot_button}) {
        QTest::mouseClick(log->c.Chart[1], Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_TRUE(big.isVisible());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(big.isVisible()) << focus->objectName().toStdString();
    }
}

// However the window is closed with rides not yet written, it asks as End does; Cancel (Escape in the
// box) keeps the window and the rides.
TEST_F(RideLogWindowTest, ClosingWithUnsavedRidesAsksAndCancelKeepsThem) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    type(log->c.RD_Date_text, "070601");
    log->c.RD_Save_button->click();
    ASSERT_EQ(session.ridelog.Ride_Count(), 8);
    const std::string before = home.read("RIDELOG1.LIB");
    for (const bool byCloseControl : {true, false}) {
        fake.dialogs.answers = {MsgAnswer::Cancel};
        if (byCloseControl)
            log->close();
        else
            log->menus.Menu_End_RideLog->trigger();
        EXPECT_EQ(fake.dialogs.messages.back().text.substr(0, 30), "Writing new RIDELOG.LIB file -");
        EXPECT_TRUE(log->isVisible());
        EXPECT_EQ(session.Opt, kOptRideLog);
        EXPECT_EQ(session.ridelog.Ride_Count(), 8);
        EXPECT_EQ(home.read("RIDELOG1.LIB"), before);
    }
    fake.dialogs.answers = {MsgAnswer::No};
    log->close();
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_NE(home.read("RIDELOG1.LIB").find("\r\n070601 R  10.0     0.  4.0 bike ride\r\n"),
              std::string::npos);
}

// Lines the writer would change are named at the opening; No leaves the log untouched.
TEST_F(RideLogWindowTest, HandEditedLinesAreNamedAndTheRiderChooses) {
    const std::string text =
        "RideLog File for Ann\r\n070415 R1000.5  2300. 15.2 long\r\n\r\n07041 R  42.5  2300. 15.2 short "
        "date\r\n";
    home.write("RIDELOG1.LIB", text);
    fake.dialogs.answers = {MsgAnswer::No};
    open(1);
    const std::string& named = fake.dialogs.messages.back().text;
    for (const char* what : {"line 2: the distance \"1000.5\" would be written as 0.5",
                             "line 3: a blank line", "line 4: fields out of their columns"})
        EXPECT_NE(named.find(what), std::string::npos) << what;
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(home.read("RIDELOG1.LIB"), text);
    fake.dialogs.answers = {MsgAnswer::Yes};
    open(1);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(session.Opt, kOptRideLog);
    EXPECT_EQ(log->c.RideLog_List->count(), 3);
}

// On a laptop screen at every character size the input frame and the filter frame hold all their
// controls, buttons included, inside the window.
TEST_F(RideLogWindowTest, FramesFitALaptopScreenAtEveryCharacterSize) {
    open(1);
    ASSERT_NE(log, nullptr);
    for (int size = 1; size <= 3; ++size) {
        log->menus.Character_Size[static_cast<size_t>(size - 1)]->trigger();
        log->resize(1366, 768);
        QApplication::processEvents();
        for (const bool input : {true, false}) {
            if (input)
                log->Input_Ride();
            else
                log->RD_End_button_Click();
            QGroupBox* frame = input ? log->c.Ride_Data_frame : log->c.Filter_frame;
            const std::string where = "size " + std::to_string(size) + (input ? " input" : " filters");
            EXPECT_TRUE(log->centralWidget()->rect().contains(frame->geometry())) << where;
            for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w->isHidden()) continue;
                EXPECT_TRUE(frame->rect().contains(w->geometry()))
                    << where << ": " << w->objectName().toStdString();
                if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                    qobject_cast<QComboBox*>(w)) {
                    EXPECT_GE(w->height(), w->minimumSizeHint().height())
                        << where << ": " << w->objectName().toStdString();
                }
            }
        }
    }
}

}  // namespace
