#pragma once
// The main window over a temporary copy of the example region with every option attached as the
// program attaches them, and helpers that act as a rider does: menus, clicks on list lines, keys.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/controllers.h"
#include "main_window_fixture.h"
#include "routes/ui/export_form.h"
#include "routes/ui/import_form.h"

class RoutesWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::copy(
            RW_EXAMPLE_DATA, home.str(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        startProgram();
    }

    // Starts the program afresh over the home directory, as a rider does the next day.
    void startProgram() {
        form.reset();
        session = Session();
        session.home = home.str();
        fake.dialogs.messages.clear();
        makeForm();
        AttachControllers(*form);
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running) << testing::PrintToString(titles());
    }

    MainControls& c() { return form->c; }
    Export_Form* exportForm() { return form->findChild<Export_Form*>(); }
    Import_Form* importForm() { return form->findChild<Import_Form*>(); }

    bool showExisting() { return Choose(form->menus.Routes, form->menus.Show_Existing_Route); }
    bool modifyExisting() { return Choose(form->menus.Routes, form->menus.Modify_Existing_Route); }

    static std::vector<std::string> lines(const QListWidget* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // Route numbers of the listed routes, header left out.
    std::vector<std::string> listedNumbers() const {
        std::vector<std::string> out;
        for (const std::string& line : lines(form->c.Route_list))
            if (line.rfind("<", 0) != 0) out.push_back(line.substr(0, 6));
        return out;
    }
    static int rowStarting(const QListWidget* list, const std::string& prefix) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(QString::fromStdString(prefix))) return i;
        return -1;
    }
    // A mouse click on a line, scrolled into view first as a rider would.
    static void clickRow(QListWidget* list, int row) {
        ASSERT_GE(row, 0);
        ASSERT_LT(row, list->count());
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void clickRoute(const std::string& number) {
        clickRow(c().Route_list, rowStarting(c().Route_list, number));
    }
    // Shows a stored route through the menu and a click on its line.
    void showRoute(const std::string& number) {
        ASSERT_TRUE(showExisting());
        clickRoute(number);
        ASSERT_TRUE(c().T_list->isVisible()) << number;
    }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string text(const QLabel* label) { return label->text().toStdString(); }
};
