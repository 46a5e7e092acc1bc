#pragma once
#include <array>
#include <vector>

class PictureBox;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The controls of the main window by their names (each widget's objectName is the same, array elements
// end in their index: "Sort_opt0"). Controllers of the options attach to these.
struct MainControls {
    QFrame* Label_frame = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Title_box = nullptr;

    QPushButton* End_button = nullptr;
    QPushButton* Undo_button = nullptr;
    QPushButton* Plot_button = nullptr;
    QPushButton* Select_button = nullptr;

    QListWidget* T_list = nullptr;
    QListWidget* R_list = nullptr;
    QListWidget* F_list = nullptr;  // keeps its lines sorted
    QListWidget* Route_list = nullptr;

    QFrame* Routes_frame = nullptr;
    QGroupBox* Sort_by_frame = nullptr;
    std::array<QRadioButton*, 3> Sort_opt{};
    QCheckBox* Sort_check = nullptr;
    QGroupBox* Routes_Filter_frame = nullptr;
    std::array<QRadioButton*, 3> Routes_opt{};
    QLineEdit* Routes_Text = nullptr;

    QGroupBox* Predictions_frame = nullptr;
    QLineEdit* Miles_text = nullptr;
    QLabel* Miles_label = nullptr;
    QLineEdit* Climbing_text = nullptr;
    QLabel* Climbing_label = nullptr;
    QLabel* Pace_label = nullptr;
    QScrollBar* Pace_scroll = nullptr;
    QLineEdit* Pace_Text = nullptr;
    QLabel* RF_label = nullptr;
    QScrollBar* RF_scroll = nullptr;
    QLineEdit* RF_Text = nullptr;
    QLabel* HR_label = nullptr;
    QLineEdit* HR_text = nullptr;
    QLabel* AS_label = nullptr;
    QLineEdit* AS_text = nullptr;
    QLabel* RT_label = nullptr;
    QLineEdit* RT_text = nullptr;
    QLabel* TT_label = nullptr;
    QLineEdit* TT_text = nullptr;

    PictureBox* Plan = nullptr;  // holds PopUp, Zoom_List, MapBox and Roadname_Text
    QLineEdit* PopUp = nullptr;
    QListWidget* Zoom_List = nullptr;
    QFrame* MapBox = nullptr;
    std::vector<PictureBox*> Pbox;  // element 0 made here; the map code adds the others
    QLineEdit* Roadname_Text = nullptr;

    QFrame* Plan1 = nullptr;  // hidden holder of map pictures and cursors
    QLabel* Center_Icon = nullptr;
    QLabel* Zoom_icon = nullptr;
    std::vector<QLabel*> Move_Icon;
    std::vector<QLabel*> Travel_Icon;
    std::vector<PictureBox*> Level1;
    std::vector<PictureBox*> Tbox;

    PictureBox* Profile = nullptr;
    QLabel* Background = nullptr;  // the background picture, behind everything
};
