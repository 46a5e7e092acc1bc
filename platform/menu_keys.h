#pragma once

class QMainWindow;
class QWidget;

// Keyboard ways into a window's menus and buttons.

// Gives every menu of the window's menu bar, its submenus and their items an underlined letter (the
// first letter of its caption no sibling has taken; a caption that has one keeps it), so Alt+letter
// opens a menu, and lets F10 open the first menu. Items captioned later (empty now) get none.
void GiveMenuKeys(QMainWindow& window);

// Enter on a focused push button of `root` presses it, as Space does (outside dialogs Qt's buttons
// take only Space).
void EnterPressesButtons(QWidget& root);
