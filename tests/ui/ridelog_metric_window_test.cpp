// The ride log window in metric, chosen from the main window's Options > Units: the list, totals and
// input labels in km, metres and km/h, and rides edited there keep their stored miles, feet and mph.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ridelog_window_fixture.h"

namespace {

class RideLogMetricTest : public RideLogWindowTest {
  protected:
    void openInMetric() {
        ASSERT_TRUE(Choose(form->menus.Units, form->menus.Units_choice[1]));
        ASSERT_EQ(session.settings.Units, UnitSystem::Metric);
        open(1);
        ASSERT_NE(log, nullptr);
    }
    void editRow(int row) {
        log->c.RideLog_List->setCurrentRow(row);
        log->Edit_Ride();
        ASSERT_TRUE(log->editMode());
    }
    std::string fixture() const { return home.read("RIDELOG1.LIB"); }
};

TEST_F(RideLogMetricTest, ListTotalsAndInputShowMetricFigures) {
    openInMetric();
    EXPECT_EQ(line(0), "060105 R  32.2   122. 23.3  M- Hills north");
    EXPECT_EQ(log->c.Filter_label[1]->text(), "217 km total.");
    EXPECT_EQ(log->c.Filter_label[2]->text(), "1768 metres of climbing.");
    EXPECT_EQ(log->c.RD_Distance_label->text(), "Distance (km)");
    EXPECT_EQ(log->c.RD_Climbing_label->text(), "Climbing (m)");
    EXPECT_EQ(log->c.RD_Speed_label->text(), "Speed  (km/h)");
    // Each label ends before its box.
    log->Input_Ride();
    const std::pair<QLabel*, QLineEdit*> rows[] = {{log->c.RD_Distance_label, log->c.RD_Distance_text},
                                                   {log->c.RD_Climbing_label, log->c.RD_Climbing_text},
                                                   {log->c.RD_Speed_label, log->c.RD_Speed_text}};
    for (const auto& [label, box] : rows)
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), box->x())
            << label->text().toStdString();
    log->RD_Cancel_button_Click();
    editRow(0);
    EXPECT_EQ(log->c.RD_Distance_text->text(), " 32.2");
    EXPECT_EQ(log->c.RD_Climbing_text->text(), "  122.");
    EXPECT_EQ(log->c.RD_Speed_text->text(), "23.3");
}

// Opening every ride with a distance and saving it unchanged, or with only its description changed,
// writes its line byte for byte as it was but for that description; a figure typed in km is stored in
// miles.
TEST_F(RideLogMetricTest, EditedRidesKeepTheirStoredFiguresExactly) {
    const std::string before = fixture();
    openInMetric();
    // The last ride has no distance, which saving gives the default's.
    for (int row = 0; row + 1 < log->c.RideLog_List->count(); ++row) {
        editRow(row);
        log->c.RD_Save_button->click();
    }
    editRow(1);
    type(log->c.RD_Description_text, "river flat, windy");
    log->c.RD_Save_button->click();
    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    // The header names the log by its title in the settings, as every write does.
    const auto rides = [](const std::string& text) { return text.substr(text.find("\r\n")); };
    std::string want = rides(before);
    want.replace(want.find("river flat"), 10, "river flat, windy");
    EXPECT_EQ(rides(fixture()), want);

    open(1);
    ASSERT_NE(log, nullptr);
    editRow(0);
    type(log->c.RD_Distance_text, "50.0");
    log->c.RD_Save_button->click();
    EXPECT_EQ(line(0), "060105 R  50.0   122. 23.3  M- Hills north");
    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_NE(fixture().find("\r\n060105 R  31.1   400. 14.5 Hills north\r\n"), std::string::npos);
}

}  // namespace
