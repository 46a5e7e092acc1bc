#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ridelog/ride_list.h"

class PictureBox;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct Platform;
struct Route;
struct Session;

// The controls of the ride log window by their names (each widget's objectName is the same).
struct LogControls {
    QListWidget* RideLog_List = nullptr;
    QGroupBox* Filter_frame = nullptr;
    QLabel* F_Year_label = nullptr;
    QComboBox* Filter_Year = nullptr;
    QLabel* F_Keyword_label = nullptr;
    QComboBox* Filter_Keyword = nullptr;
    std::array<QLabel*, 3> Filter_label{};  // Filter_label1..3: rides, miles, climbing
    QGroupBox* Ride_Data_frame = nullptr;
    QLabel* RD_Date_label = nullptr;
    QLineEdit* RD_Date_text = nullptr;
    QLabel* RD_RouteNum_label = nullptr;
    QLineEdit* RD_RouteNum_Text = nullptr;
    QLabel* RD_Distance_label = nullptr;
    QLineEdit* RD_Distance_text = nullptr;
    QLabel* RD_Climbing_label = nullptr;
    QLineEdit* RD_Climbing_text = nullptr;
    QLabel* RD_Speed_label = nullptr;
    QLineEdit* RD_Speed_text = nullptr;
    QLabel* RD_Description_label = nullptr;
    QLineEdit* RD_Description_text = nullptr;
    QLabel* RD_BikeType_label = nullptr;
    std::array<QRadioButton*, 3> RD_BikeType{};  // Road, Mountain, Other
    QPushButton* RD_Save_button = nullptr;
    QPushButton* RD_Cancel_button = nullptr;
    QPushButton* RD_End_button = nullptr;
    std::array<PictureBox*, 3> Chart{};  // Chart1..3
};

struct LogMenus {
    QAction* Menu_End_RideLog = nullptr;
    QAction* Menu_Print_Listing = nullptr;
    QAction* Menu_Print_Rides_Form = nullptr;
    QAction* Menu_Input_Ride = nullptr;
    QAction* Menu_Import_Ride_Files = nullptr;
    std::array<QAction*, 3> Character_Size{};
    QAction* Menu_Help_for_RideLog = nullptr;
    QAction* Menu_Help_Contents = nullptr;
};

// RW_Log, the ride log window over Session::ridelog: the ride list with its filters and totals, ride
// input and editing, the three small charts. `ended` is called when the option has ended and the
// window is to close; the window itself never touches the main window.
class RW_Log : public QMainWindow {
    Q_OBJECT
  public:
    RW_Log(Session& session, Platform& platform, QWidget* parent = nullptr);

    LogControls c;
    LogMenus menus;
    // Called after the option ended (the table was written or the rider chose not to write it).
    std::function<void()> ended;
    // Called when the rider answers Yes to end the program after the log could not be read.
    std::function<void()> endProgram;
    // Big_chart(n): a click on small chart n shows it large (set by the controller, which has the Big
    // window).
    std::function<void(int)> bigChart;
    // The Print menu's items.
    std::function<void()> printListing;
    std::function<void()> printRidesForm;

    // The window's load: character size, layout, reading the log, filters, list; input when empty.
    void Load();
    void Load_Filters();
    void Load_RideLog_List();
    void Character_Size_Click(int size);
    void Fonts_size();
    void Form_size();
    // Clears and draws the three small charts from the list as it stands.
    void Load_Charts();
    // The list's lines, in list order: what the charts and the printed listing show.
    std::vector<std::string> ListLines() const;
    // Point size of the unequal-spacing font at the present character size.
    double chartFontSize() const { return fontSize1_; }

    void Input_Ride();
    void Edit_Ride();
    void RD_Save_button_Click();
    void RD_Cancel_button_Click();
    void RD_End_button_Click();
    void RouteNumLostFocus();
    // Reads activity files the rider picks, shows what they hold and adds the new rides on confirmation.
    void Import_Ride_Files();
    // Writes the log when it changed; a failed write keeps the window and its rides.
    void End_RideLog();

    bool inputMode() const;
    bool editMode() const;
    const std::vector<int>& List_Ride() const { return listRide_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();
    void layOut();
    void buildControls();
    void buildInputFrame();
    void keywordEntered();
    void showFilters();
    void clearInputBoxes(const QString& date);
    void showUnitLabels();
    // Fills a figure box with a stored figure shown in the rider's units, and remembers both so that
    // the figure is kept exactly while the box is left as it was.
    void fillFigure(size_t box, double stored, const std::string& shown);
    QLineEdit* figureBox(size_t box) const;
    double storedFigure(size_t box) const;
    QLineEdit* nextBox(QObject* box);

    Session& session_;
    Platform& platform_;
    std::vector<int> listRide_;
    // What each figure box (distance, climbing, speed) was filled with, and the stored figure behind it.
    struct BoxFigure {
        double stored = 0;
        std::string shown;
    };
    std::array<BoxFigure, 3> figures_{};
    double charWidth_ = 8, charHeight_ = 16;     // pixels
    float fontSize1_ = 7.5f, fontSize2_ = 7.5f;  // points
    bool closing_ = false;
};
