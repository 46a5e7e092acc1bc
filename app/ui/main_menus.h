#pragma once
#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus and items (objectName "Menu_<caption in words>", e.g. "Menu_Exit_Program";
// the ride-log items "Menu_RideLog_Option1".. and the character sizes "Character_size1".."3").
struct MainMenus {
    QMenu* File = nullptr;
    QAction* Exit_Program = nullptr;

    QMenu* Routes = nullptr;
    QAction* Show_Existing_Route = nullptr;
    QAction* Modify_Existing_Route = nullptr;
    QAction* Create_a_New_Route = nullptr;
    QAction* Suggest_a_Loop = nullptr;
    QAction* Import_a_Route = nullptr;  // "Menu_Import"
    QAction* Export_a_Route = nullptr;  // "Menu_Export"
    QMenu* Routes_File = nullptr;
    QAction* Edit_Routes_File = nullptr;
    QAction* Reload_Routes_File = nullptr;

    QMenu* Calculations = nullptr;
    QAction* Routewright_Calculations = nullptr;

    QMenu* RideLog = nullptr;
    std::vector<QAction*> Menu_RideLog_Option;  // item i at index i - 1; item 1 always exists

    QMenu* Options = nullptr;
    QMenu* Change_Character_Size = nullptr;
    std::array<QAction*, 3> Character_size{};  // small, medium, large
    QMenu* Units = nullptr;
    std::array<QAction*, 2> Units_choice{};  // imperial, metric ("Menu_Units_Imperial", "Menu_Units_Metric")
    QMenu* Defaults_File = nullptr;
    QAction* Edit_Defaults_File = nullptr;

    QMenu* Help = nullptr;
    QAction* Search = nullptr;
    QAction* Contents = nullptr;
    QAction* Help_on_Current_Option = nullptr;
    QAction* About_Routewright = nullptr;
};

// Builds the menu bar with its captions.
MainMenus BuildMainMenus(QMenuBar* bar);

// Makes the ride-log menu hold exactly `count` items, creating or removing items after the first.
void ResizeRideLogMenu(MainMenus& menus, int count);
