/*
 * Builds the main window's menu bar and records each menu and item in a MainMenus record, giving
 * every one an object name. Menus are made by one helper that adds to the bar or to a parent menu,
 * items by another. The ride-log menu's items are made and removed only through ResizeRideLogMenu,
 * which the builder calls with one item; start-up resizes it to the ride-log count plus one.
 */
#include "app/ui/main_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

namespace {

// The parent is either the menu bar or a menu. The name goes on both the QMenu and its menuAction,
// since code such as enableMenus reaches a menu through its action in the bar.
QMenu* menu(QWidget* parent, const char* caption, const char* name) {
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        m = bar->addMenu(caption);
    else
        m = qobject_cast<QMenu*>(parent)->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* item(QMenu* m, const char* caption, const std::string& name) {
    QAction* a = m->addAction(caption);
    a->setObjectName(QString::fromStdString(name));
    return a;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar* bar) {
    MainMenus m;
    m.File = menu(bar, "File", "Menu_File");
    m.File->addSeparator();
    m.Exit_Program = item(m.File, "Exit Program", "Menu_Exit_Program");

    m.Routes = menu(bar, "Routes", "Menu_Routes");
    m.Show_Existing_Route = item(m.Routes, "Show Existing Route", "Menu_Show_Existing_Route");
    m.Modify_Existing_Route = item(m.Routes, "Modify Existing Route", "Menu_Modify_Existing_Route");
    m.Create_a_New_Route = item(m.Routes, "Create a New Route", "Menu_Create_a_New_Route");
    m.Suggest_a_Loop = item(m.Routes, "Suggest a Loop...", "Menu_Suggest_a_Loop");
    m.Routes->addSeparator();
    m.Import_a_Route = item(m.Routes, "Import a Route", "Menu_Import");
    m.Export_a_Route = item(m.Routes, "Export a Route", "Menu_Export");
    m.Routes->addSeparator();
    m.Routes_File = menu(m.Routes, "Routes File", "Menu_Routes_File");
    m.Edit_Routes_File = item(m.Routes_File, "Edit Routes File", "Menu_Edit_Routes_File");
    m.Reload_Routes_File = item(m.Routes_File, "Reload Routes File", "Menu_Reload_Routes_File");

    m.Calculations = menu(bar, "Calculations", "Menu_Calculations");
    m.Routewright_Calculations =
        item(m.Calculations, "Routewright Calculations", "Menu_Routewright_Calculations");

    m.RideLog = menu(bar, "RideLog", "Menu_RideLog");
    // One item at build time, so the menu is never empty before start-up sets the count and
    // captions.
    ResizeRideLogMenu(m, 1);

    m.Options = menu(bar, "Options", "Menu_Options");
    m.Change_Character_Size = menu(m.Options, "Change Character Size", "Menu_Change_Character_Size");
    const char* sizes[] = {"Small Characters", "Medium Characters", "Large Characters"};
    // The array is indexed 0..2 while the names run Character_size1..3; the window's handler
    // receives i + 1.
    for (size_t i = 0; i < 3; ++i) {
        m.Character_size[i] =
            item(m.Change_Character_Size, sizes[i], "Character_size" + std::to_string(i + 1));
        // Checkable but in no action group, so each one's check is set on its own.
        m.Character_size[i]->setCheckable(true);
    }
    m.Units = menu(m.Options, "Units", "Menu_Units");
    m.Units_choice[0] = item(m.Units, "Imperial (miles, feet, mph)", "Menu_Units_Imperial");
    m.Units_choice[1] = item(m.Units, "Metric (km, metres, km/h)", "Menu_Units_Metric");
    // The two unit choices are likewise separate checkable actions.
    for (QAction* a : m.Units_choice) a->setCheckable(true);
    m.Defaults_File = menu(m.Options, "Defaults File ", "Menu_Defaults_File");
    m.Edit_Defaults_File = item(m.Defaults_File, "Edit Defaults File:  rwv30.ini", "Menu_Edit_Defaults_File");

    m.Help = menu(bar, "Help", "Menu_Help");
    m.Search = item(m.Help, "Search", "Menu_Search");
    m.Contents = item(m.Help, "Contents", "Menu_Contents");
    m.Help_on_Current_Option = item(m.Help, "Help on Current Option", "Menu_Help_on_Current_Option");
    m.Help->addSeparator();
    m.About_Routewright = item(m.Help, "About Routewright", "Menu_About_Routewright");
    return m;
}

// A count below 1 becomes 1, so item 1 always stays. Surplus items are deleted from the end;
// deleting a QAction removes it from the menu it was added to. New items get empty captions and
// names numbered from the current size plus one: growing from 1 to 3 adds Menu_RideLog_Option2 and
// Menu_RideLog_Option3, and the caller sets their text.
void ResizeRideLogMenu(MainMenus& m, int count) {
    if (count < 1) count = 1;
    while (static_cast<int>(m.Menu_RideLog_Option.size()) > count) {
        delete m.Menu_RideLog_Option.back();
        m.Menu_RideLog_Option.pop_back();
    }
    while (static_cast<int>(m.Menu_RideLog_Option.size()) < count) {
        const std::string name = "Menu_RideLog_Option" + std::to_string(m.Menu_RideLog_Option.size() + 1);
        m.Menu_RideLog_Option.push_back(item(m.RideLog, "", name));
    }
}
