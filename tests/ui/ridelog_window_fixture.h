#pragma once
// The main window with the ride log controller over the fixture log, and the ride log window it opens
// from the RideLog menu.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "main_window_fixture.h"
#include "ridelog/ui/ridelog_controller.h"
#include "ridelog/ui/rw_log.h"

class RideLogWindowTest : public MainWindowTest {
  protected:
    RW_Log* log = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        home.copyIn(std::string(RW_TEST_DATA) + "/ridelog/RIDELOG1.LIB", "RIDELOG1.LIB");
        makeForm();
        AttachRideLogController(*form, form->printers());
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
    }
    void open(int item) {
        // A window an earlier test left open (a failed write keeps it) is not this test's.
        const QWidgetList before = QApplication::topLevelWidgets();
        ASSERT_TRUE(
            Choose(form->menus.RideLog, form->menus.Menu_RideLog_Option[static_cast<size_t>(item - 1)]));
        log = form->findChild<RW_Log*>();
        if (!log)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* l = qobject_cast<RW_Log*>(w); l && l->isVisible() && !before.contains(w)) log = l;
    }
    void type(QLineEdit* box, const char* text) { box->setText(text); }
    std::string line(int row) const { return log->c.RideLog_List->item(row)->text().toStdString(); }
};
