#pragma once
#include <QMainWindow>
#include <string>

#include "app/form_layout.h"
#include "app/ui/main_controls.h"
#include "app/ui/main_menus.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "common/units.h"

class BigWindow;
class Printers;
struct Platform;
struct Session;

enum class StartOutcome { Running, EndProgram };

// RW_form, the main window: the menus that start every option, the controls the options show and hide,
// start-up, End, Exit, help, the external editor and printing the window. The options themselves live
// in their own files and attach to `c`, `menus` and `hooks`.
class RW_form : public QMainWindow, public OptionHost {
    Q_OBJECT
  public:
    RW_form(Session& session, Platform& platform, Printers& printers, QWidget* parent = nullptr);
    ~RW_form() override;

    MainControls c;
    MainMenus menus;
    OptionHooks hooks;

    // OptionHost
    MainControls& Controls() override { return c; }
    OptionHooks& Hooks() override { return hooks; }
    Session& session() override { return session_; }
    Platform& platform() override { return platform_; }
    BigWindow* Big() override { return big_; }
    QWidget* HostWindow() override { return this; }
    // The drawing area that holds the controls; its size is the window's inner size.
    QWidget* inner() override { return inner_; }

    Printers& printers() { return printers_; }

    // Start-up; the window is shown at its end unless the program is to end.
    StartOutcome Load_Form();
    // The roads, routes and densification, with the prompt lines telling the user to wait.
    StartOutcome Read_Database();

    void End_button_Click() override;
    // Saves what changed and ends the program; false (and the program stays) when saving failed.
    bool Exit_program();
    bool programEnded() const { return ended_; }
    // Ends the program at once, saving nothing (a data file the user chose not to go on without).
    void endProgram() override;
    void RideLogMenuChanged() override { buildRideLogMenu(); }

    // Character sizes and layout.
    void Character_size_Click(int c);
    // Shows and takes figures in `units` from now on; the choice is kept in the settings file.
    void Units_Click(UnitSystem units);
    void Fonts_size();
    void Form_size();

    // Enables or disables "File", "RideLog", "Calculations" and "Routes", as options start and end.
    void SetOptionMenusEnabled(bool enabled) override;
    // Twips per pixel of this window and a twips rectangle in pixels.
    double TwipsPerPixel() const override;
    QRect ToPixels(const TwipsRect& r) const;

    // Prints the window's image on one landscape page after asking; `fromLabel` for a click on Label1.
    void Print_Form(const std::string& title, bool fromLabel);

    // Menu commands with no option of their own.
    void Edit_Defaults_File();
    void Edit_Routes_File();
    void Show_Help(bool atCurrentOption);
    void About_Box();

  signals:
    // The program is to end (after Exit_program or a failed start).
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Shown again after an option's own window (calculations, ride log) ended: the idle window's picture
    // comes back, as End brings it back for the options that run in this window.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectMenus();
    void startRouteOption(const std::function<void()>& hook);
    void startOption(const std::function<void()>& hook);
    void reloadRoutes();
    void rideLogChosen(QAction* action);

    bool probePrinter();
    void showUnitsChoice();
    void buildRideLogMenu();
    void hideOptionControls();
    void loadBackground();
    void loadWindows();
    void layOutAtStart();
    void presetOptionControls();
    void loadMap();
    void resetAfterEnd();
    // A background picture narrower than 500 twips is never shown.
    bool backgroundShowable() const;

    Session& session_;
    Platform& platform_;
    Printers& printers_;
    QWidget* inner_;
    BigWindow* big_;
    bool ended_ = false;
};
