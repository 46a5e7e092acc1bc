#pragma once
#include <QMainWindow>
#include <array>

class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The controls of the calculations window by their names; arrays are 1-based where the window numbers
// its options from 1 (index 0 unused) and 0-based for the check boxes.
struct CalcControls {
    QWidget* inner = nullptr;
    QGroupBox* Calculations_frame = nullptr;
    QGroupBox* Factors_Frame = nullptr;
    QGroupBox *Bike_Type_Frame = nullptr, *Surface_Frame = nullptr, *Position_Frame = nullptr,
              *Drafting_Frame = nullptr;
    std::array<QRadioButton*, 5> Bike_Type{};
    std::array<QRadioButton*, 5> Surface{};
    std::array<QRadioButton*, 4> Position{};
    std::array<QRadioButton*, 4> Drafting{};
    QLineEdit *Rolling_Text = nullptr, *Wind_Text = nullptr;
    QLabel *Rolling_Label = nullptr, *Wind_Label = nullptr;
    // The box of each quantity by its code (nullptr where a code has none).
    std::array<QLineEdit*, 24> box{};
    std::array<QLabel*, 17> CL{};  // CL1..CL16
    std::array<QCheckBox*, 3> Flatness_check{};
    std::array<QCheckBox*, 2> Headwind_check{};
    std::array<QCheckBox*, 2> Power_Check{};

    QGroupBox* Gear_frame = nullptr;
    QScrollBar *T1_scroll = nullptr, *T2_scroll = nullptr;
    QLineEdit *T1_text = nullptr, *T2_text = nullptr, *D_text = nullptr;
    std::array<QLabel*, 12> GL{};  // GL1..GL11
    QLabel* Bnl1 = nullptr;
    QComboBox* Bike_name_list = nullptr;

    QGroupBox* Bike_defaults_frame = nullptr;
    QGroupBox* Bike_Type_Frame2 = nullptr;
    std::array<QRadioButton*, 5> Bike_type2{};
    std::array<QLabel*, 6> SB{};  // SB1..SB5
    QComboBox *Bike_name = nullptr, *Tire_size = nullptr, *T1_cluster = nullptr, *T2_cluster = nullptr;
    QLineEdit* Bike_weight_text2 = nullptr;
    QLabel* Bike_num_label = nullptr;
    QPushButton *Save_button = nullptr, *Cancel_button = nullptr;

    PictureBox *Chart1 = nullptr, *Chart2 = nullptr;

    QAction* Menu_End_Option = nullptr;
    QAction* Menu_Plot_This_Window = nullptr;
    std::array<QAction*, 4> Character_Size{};  // 1..3
    QAction* Menu_Help_on_Calculations = nullptr;
    QAction* Menu_Help_Contents = nullptr;
};

// "Routewright Calculations": the controls, menus and captions; the behaviour is CalcForm's.
class CalcWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit CalcWindow(QWidget* parent = nullptr);
    CalcControls c;
};
