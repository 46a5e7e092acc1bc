#pragma once

class BigWindow;
class QWidget;
struct MainControls;
struct OptionHooks;
struct Platform;
struct Session;

// What the main window offers the controller of each part of the program: its controls, the hooks its
// menus call, the session and platform, the Big window, and the start and end of an option. Controllers
// receive this instead of the window itself, so no part depends on how the window is built.
class OptionHost {
  public:
    virtual ~OptionHost() = default;

    virtual MainControls& Controls() = 0;
    virtual OptionHooks& Hooks() = 0;
    virtual Session& session() = 0;
    virtual Platform& platform() = 0;
    virtual BigWindow* Big() = 0;

    // The window: parent of the controllers and of the option dialogs.
    virtual QWidget* HostWindow() = 0;
    // The drawing area that holds the controls, and its twips per pixel.
    virtual QWidget* inner() = 0;
    virtual double TwipsPerPixel() const = 0;

    // An option holds the menus "File", "RideLog", "Calculations" and "Routes" disabled while it runs.
    virtual void SetOptionMenusEnabled(bool enabled) = 0;
    // End: the running option stops and the window returns to its waiting state.
    virtual void End_button_Click() = 0;
    // The ride-log titles of the settings changed: the RideLog menu is built again from them.
    virtual void RideLogMenuChanged() {}
    // Ends the program at once, saving nothing.
    virtual void endProgram() = 0;
};
