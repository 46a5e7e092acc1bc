// The ride log window from the main window's RideLog menu: list and filters, ride input and editing,
// ending with and without a write, the full-log refusal.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "main_window_fixture.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ui/ridelog_controller.h"
#include "ridelog/ui/rw_log.h"

namespace {

class RideLogWindowTest : public MainWindowTest {
  protected:
    RW_Log* log = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        home.copyIn(std::string(RW_TEST_DATA) + "/ridelog/RIDELOG1.LIB", "RIDELOG1.LIB");
        makeForm();
        AttachRideLogController(*form);
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
    }
    void open(int item) {
        ASSERT_TRUE(
            Choose(form->menus.RideLog, form->menus.Menu_RideLog_Option[static_cast<size_t>(item - 1)]));
        log = form->findChild<RW_Log*>();
        if (!log)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* l = qobject_cast<RW_Log*>(w); l && l->isVisible()) log = l;
    }
    void type(QLineEdit* box, const char* text) { box->setText(text); }
    std::string line(int row) const { return log->c.RideLog_List->item(row)->text().toStdString(); }
};

TEST_F(RideLogWindowTest, OpensWithTheListFiltersAndTotals) {
    open(1);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(session.Opt, kOptRideLog);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(log->windowTitle(), "RideLog for Example RideLog File");
    EXPECT_EQ(log->c.RideLog_List->count(), 7);
    EXPECT_EQ(log->c.RideLog_List->currentRow(), 6);
    EXPECT_TRUE(log->c.Filter_frame->isVisible());
    EXPECT_FALSE(log->c.Ride_Data_frame->isVisible());
    EXPECT_EQ(log->c.Filter_label[1]->text(), "135 miles total.");

    log->c.Filter_Year->setCurrentIndex(2);  // "1907"
    log->c.Filter_Year->activated(2);
    EXPECT_EQ(log->c.RideLog_List->count(), 4);
    // A keyword typed and entered is stored as the newest and filters at once.
    log->c.Filter_Keyword->setEditText("hill");
    QTest::keyClick(log->c.Filter_Keyword->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(log->c.RideLog_List->count(), 2);
    EXPECT_EQ(session.settings.Keyword[1], "hill");
    EXPECT_EQ(session.Settings_Changed, 1);

    // Nothing changed: ending asks nothing and writes nothing.
    const size_t asked = fake.dialogs.messages.size();
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(fake.dialogs.messages.size(), asked);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->c.Label2->text(), "Select an option ... ");
}

TEST_F(RideLogWindowTest, InputWithRouteLookupThenEditThenEndWrites) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    EXPECT_TRUE(log->inputMode());
    EXPECT_EQ(log->c.RD_Date_text->text(), "07");
    EXPECT_FALSE(log->c.Filter_frame->isVisible());

    // A five-character date is refused and nothing is saved.
    type(log->c.RD_Date_text, "07050");
    log->c.RD_Save_button->click();
    EXPECT_EQ(fake.dialogs.messages.back().text, "Unacceptable input.  Try again...");
    EXPECT_EQ(fake.dialogs.messages.back().title, "RideLog Data Input");
    EXPECT_EQ(session.ridelog.Ride_Count(), 7);

    type(log->c.RD_Date_text, "070501");
    type(log->c.RD_RouteNum_Text, "hom001");
    log->RouteNumLostFocus();
    EXPECT_EQ(log->c.RD_RouteNum_Text->text(), "HOM001");
    EXPECT_EQ(log->c.RD_Distance_text->text(), "   0.0");
    EXPECT_EQ(log->c.RD_Climbing_text->text(), "     0");
    type(log->c.RD_Speed_text, "15.5");
    type(log->c.RD_Distance_text, "31.26");
    type(log->c.RD_Description_text, "evening loop");
    log->c.RD_BikeType[1]->setChecked(true);
    log->c.RD_Save_button->click();
    ASSERT_EQ(session.ridelog.Ride_Count(), 8);
    EXPECT_EQ(line(7), "070501 M  31.3     0. 15.5 MB+ evening loop");
    EXPECT_EQ(log->c.RD_Date_text->text(), "07");
    EXPECT_TRUE(log->c.RD_BikeType[1]->isChecked());  // the bike choice stays
    EXPECT_EQ(session.ridelog.RideLog_changed, 1);
    EXPECT_EQ(log->c.Filter_label[0]->text(), "7 rides in list.");  // totals wait for End

    // Empty boxes but the date take the defaults.
    type(log->c.RD_Date_text, "070502");
    log->c.RD_BikeType[0]->setChecked(true);
    log->c.RD_Save_button->click();
    EXPECT_EQ(line(8), "070502 R  10.0     0.  4.0     bike ride");
    log->c.RD_End_button->click();
    EXPECT_EQ(log->c.Filter_label[0]->text(), "9 rides in list.");

    // Editing keeps the ride's place; the climbing's trailing point reads back the same.
    log->c.RideLog_List->setCurrentRow(0);
    log->Edit_Ride();
    EXPECT_TRUE(log->editMode());
    EXPECT_EQ(log->c.RD_Climbing_text->text(), "  400.");
    type(log->c.RD_Speed_text, "17.0");
    log->c.RD_Save_button->click();
    EXPECT_EQ(line(0), "060105 R  20.0   400. 17.0 MB  Hills north");
    EXPECT_FLOAT_EQ(session.ridelog.Rides[0].Speed, 17.0f);
    EXPECT_TRUE(log->c.Filter_frame->isVisible());

    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(session.Opt, kOptNone);
    const std::string file = home.read("RIDELOG1.LIB");
    EXPECT_EQ(file.substr(0, 22), "Ridelog File for Examp");
    EXPECT_NE(file.find("\r\n060105 R  20.0   400. 17.0 Hills north\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n070502 R  10.0     0.  4.0 bike ride\r\n"), std::string::npos);
}

TEST_F(RideLogWindowTest, FullLogRefusesARideAndAFailedWriteKeepsTheWindow) {
    open(1);
    ASSERT_NE(log, nullptr);
    session.ridelog.Rides.resize(kMaxRides, ReadRideLine("070415 R  42.5  2300. 15.2 Hills"));
    log->Input_Ride();
    type(log->c.RD_Date_text, "070601");
    log->c.RD_Save_button->click();
    EXPECT_EQ(session.ridelog.Ride_Count(), kMaxRides);
    EXPECT_EQ(
        fake.dialogs.messages.back().text,
        "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. 4000\nThis ride is not saved.");

    // A ride whose distance cannot be written stops the write: the window and the rides stay.
    session.ridelog.Rides[0].Miles = 5000;
    session.ridelog.RideLog_changed = 1;
    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(session.Opt, kOptRideLog);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(session.ridelog.Ride_Count(), kMaxRides);
    EXPECT_NE(fake.dialogs.messages.back().text.find("Write_RideLog"), std::string::npos);
}

TEST_F(RideLogWindowTest, ANewLogGrowsTheMenuAndOpensInInput) {
    fake.dialogs.inputs = {std::string("Cleo")};
    open(3);  // after "Example RideLog File" and "Pat's rides"
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(home.read("RIDELOG3.LIB"), "RideLog File for Cleo\r\n");
    EXPECT_TRUE(log->inputMode());
    ASSERT_EQ(form->menus.Menu_RideLog_Option.size(), 4u);
    EXPECT_EQ(form->menus.Menu_RideLog_Option[2]->text(), "RideLog for Cleo");
    log->menus.Menu_End_RideLog->trigger();
    // A missing file of an existing log is reported and the option does not start.
    open(2);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_EQ(fake.dialogs.messages.back().text.substr(0, 16), "File not found.\n");
}

}  // namespace
