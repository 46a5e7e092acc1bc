/*
 * Builds every control of the calculations window as a child of the central widget, keeps each
 * pointer in `c`, and adds the menu bar; nothing here sizes or places a control. The constructor
 * makes the calculator frame first, because the factor, gear and quantity builders parent their
 * controls under it, then the bike editor frame and both chart boxes straight on the central
 * widget. MakeFactors and MakeGears fill some entries of `box` before MakeQuantities runs, and
 * MakeQuantities skips any code that already holds a box, so those quantities keep the boxes made
 * inside their own frames.
 */
#include "calc/ui/calc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "calc/calc_values.h"
#include "platform/menu_keys.h"
#include "platform/picture_box.h"

namespace {

// Creates a T under `parent`, names it, and puts the caption where T shows text: a group box's
// title, or the text of a line edit, label, button or check box. Scroll bars, combo boxes and
// picture boxes take no caption, and the empty default leaves the others blank.
template <typename T>
T* Make(QWidget* parent, const QString& name, const QString& caption = {}) {
    T* w = new T(parent);
    w->setObjectName(name);
    if constexpr (std::is_same_v<T, QLineEdit>) {
        w->setText(caption);
    } else if constexpr (!std::is_same_v<T, QScrollBar> && !std::is_same_v<T, QComboBox> &&
                         !std::is_same_v<T, PictureBox>) {
        if constexpr (std::is_same_v<T, QGroupBox>)
            w->setTitle(caption);
        else
            w->setText(caption);
    }
    return w;
}

// Fills `options` from index 1 on, one radio button per caption, named as in "Bike_Type(1)"; index
// 0 stays nullptr, as the 1-based arrays of CalcControls expect. Callers pass fewer captions than
// N: four for the five-slot arrays, three for the four-slot ones.
template <size_t N>
void Options(QGroupBox* frame, std::array<QRadioButton*, N>& options, const char* name,
             std::initializer_list<const char*> captions) {
    size_t i = 1;
    for (const char* caption : captions) {
        options[i] = Make<QRadioButton>(frame, QString("%1(%2)").arg(name).arg(i), caption);
        ++i;
    }
}

// The 0-based counterpart of Options: the first caption goes to index 0 and is named as in
// "Flatness_check(0)", so at most N captions fit.
template <size_t N>
void Checks(QWidget* parent, std::array<QCheckBox*, N>& boxes, const char* name,
            std::initializer_list<const char*> captions) {
    size_t i = 0;
    for (const char* caption : captions) {
        boxes[i] = Make<QCheckBox>(parent, QString("%1(%2)").arg(name).arg(i), caption);
        ++i;
    }
}

void ColourTyped(QLineEdit* box, bool strong) {
    // Light cyan for what the rider may type; power, speed and time stronger.
    box->setStyleSheet(strong ? "background-color: rgb(128,255,255)" : "background-color: rgb(192,255,255)");
}

// Rolling_Text and Wind_Text are also entered in `box` under kQRolling and kQWind, so
// MakeQuantities finds those codes taken and makes no second box for them.
void MakeFactors(CalcControls& c) {
    c.Factors_Frame = Make<QGroupBox>(c.Calculations_frame, "Factors_Frame", "Friction Factors");
    QWidget* f = c.Factors_Frame;
    c.Bike_Type_Frame = Make<QGroupBox>(f, "Bike_Type_Frame", "Bike Type");
    Options(c.Bike_Type_Frame, c.Bike_Type, "Bike_Type", {"Road", "Mountain", "Recumbent", "Tandem"});
    c.Surface_Frame = Make<QGroupBox>(f, "Surface_Frame", "Road Surface");
    Options(c.Surface_Frame, c.Surface, "Surface",
            {"Paved, Smooth", "Paved, Rough", "Dirt, Smooth", "Dirt, Rough"});
    c.Position_Frame = Make<QGroupBox>(f, "Position_Frame", "Riding Position");
    Options(c.Position_Frame, c.Position, "Position", {"Top of bars", "On Drops", "Aerobars"});
    c.Drafting_Frame = Make<QGroupBox>(f, "Drafting_Frame", "Drafting");
    Options(c.Drafting_Frame, c.Drafting, "Drafting", {"Not Drafting", "Drafting", "Use a Fairing"});
    c.Rolling_Text = Make<QLineEdit>(f, "Rolling_Text");
    c.Wind_Text = Make<QLineEdit>(f, "Wind_Text");
    c.box[kQRolling] = c.Rolling_Text;
    c.box[kQWind] = c.Wind_Text;
    c.Rolling_Label = Make<QLabel>(f, "Rolling_Label", "Rolling Friction Factor");
    c.Wind_Label = Make<QLabel>(f, "Wind_Label", "Wind Friction Factor");
}

void MakeGears(CalcControls& c, QWidget* frame) {
    c.Gear_frame = Make<QGroupBox>(frame, "Gear_frame", "Gear Selection");
    QWidget* g = c.Gear_frame;
    c.T1_scroll = Make<QScrollBar>(g, "T1_scroll");
    c.T2_scroll = Make<QScrollBar>(g, "T2_scroll");
    for (QScrollBar* s : {c.T1_scroll, c.T2_scroll}) s->setOrientation(Qt::Horizontal);
    // Index 0 is unused and GL3..GL7 have empty captions; GL8..GL11 label the diameter box and the
    // three quantity boxes beside it.
    const char* captions[] = {"", "Front", "Rear",     "",           "",        "",
                              "", "",      "Diameter", "Gear Ratio", "Cadence", "Pedal Force"};
    for (size_t i = 1; i <= 11; ++i) c.GL[i] = Make<QLabel>(g, QString("GL%1").arg(i), captions[i]);
    c.T1_text = Make<QLineEdit>(g, "T1_text");
    c.T2_text = Make<QLineEdit>(g, "T2_text");
    c.D_text = Make<QLineEdit>(g, "D_text");
    // These three boxes are parented by the gear frame and entered in `box` here, so
    // MakeQuantities skips their codes; D_text has no code in `box`.
    c.box[kQGear] = Make<QLineEdit>(g, "Gear_text");
    c.box[kQCadence] = Make<QLineEdit>(g, "Cadence_text");
    c.box[kQPedalForce] = Make<QLineEdit>(g, "Pforce_text");
}

void MakeQuantities(CalcControls& c) {
    QWidget* f = c.Calculations_frame;
    // Each code from CalcBoxes that still has no box gets one on the calculator frame, named by
    // its entry; typed ones get the cyan background, the stronger shade for power, speed and time.
    for (const CalcBox& b : CalcBoxes()) {
        if (c.box[static_cast<size_t>(b.k)] != nullptr) continue;
        QLineEdit* e = Make<QLineEdit>(f, b.name);
        c.box[static_cast<size_t>(b.k)] = e;
        if (b.typed) ColourTyped(e, b.k == kQPower || b.k == kQSpeed || b.k == kQTime);
    }
    // CL1..CL16 are created without text; index 0 stays nullptr.
    for (size_t i = 1; i <= 16; ++i) c.CL[i] = Make<QLabel>(f, QString("CL%1").arg(i));
    Checks(f, c.Flatness_check, "Flatness_check", {"Flat", "Uphill", "Downhill"});
    Checks(f, c.Headwind_check, "Headwind_check", {"Headwind", "Tailwind"});
    Checks(f, c.Power_Check, "Power_Check", {"Stronger", "Weaker"});
}

void MakeEditor(CalcControls& c) {
    // Parented by the central widget rather than the calculator frame, so it is placed in the
    // window's own coordinates.
    c.Bike_defaults_frame = Make<QGroupBox>(c.inner, "Bike_defaults_frame", "Change Bike Data");
    QWidget* e = c.Bike_defaults_frame;
    c.Bike_Type_Frame2 = Make<QGroupBox>(e, "Bike_Type_Frame2", "Bike Type");
    Options(c.Bike_Type_Frame2, c.Bike_type2, "Bike_type2", {"Road", "Mountain", "Recumbent", "Tandem"});
    const char* captions[] = {"", "Tire Size", "Front Gears", "Rear Gears", "Bike Weight (lbs)", "Bike Name"};
    for (size_t i = 1; i <= 5; ++i) c.SB[i] = Make<QLabel>(e, QString("SB%1").arg(i), captions[i]);
    c.Bike_name = Make<QComboBox>(e, "Bike_name");
    c.Tire_size = Make<QComboBox>(e, "Tire_size");
    c.T1_cluster = Make<QComboBox>(e, "T1_cluster");
    c.T2_cluster = Make<QComboBox>(e, "T2_cluster");
    // The bike name and both gear clusters accept typed text, but NoInsert keeps what is typed out
    // of their item lists; Tire_size stays a plain drop-down.
    for (QComboBox* b : {c.Bike_name, c.T1_cluster, c.T2_cluster}) {
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
    }
    c.Bike_weight_text2 = Make<QLineEdit>(e, "Bike_weight_text2");
    c.Bike_num_label = Make<QLabel>(e, "Bike_num_label");
    c.Save_button = Make<QPushButton>(e, "Save_button", "Save");
    c.Cancel_button = Make<QPushButton>(e, "Cancel_button", "Cancel");
}

void MakeMenus(QMainWindow& w, CalcControls& c) {
    QMenuBar* bar = w.menuBar();
    QMenu* end = bar->addMenu("End");
    c.Menu_End_Option = end->addAction("End this Option");
    c.Menu_End_Option->setObjectName("Menu_End_Option");
    QMenu* plot = bar->addMenu("Plot");
    c.Menu_Plot_This_Window = plot->addAction("Plot this Window");
    c.Menu_Plot_This_Window->setObjectName("Menu_Plot_This_Window");
    QMenu* options = bar->addMenu("Options");
    QMenu* size = options->addMenu("Change Character Size");
    const char* sizes[] = {"", "Small Characters", "Medium Characters", "Large Characters"};
    // Sizes 1..3 fill Character_Size from index 1; they are made checkable but not put in an
    // exclusive group here, so ticking one does not untick the others.
    for (size_t i = 1; i <= 3; ++i) {
        c.Character_Size[i] = size->addAction(sizes[i]);
        c.Character_Size[i]->setObjectName(QString("Character_Size(%1)").arg(i));
        c.Character_Size[i]->setCheckable(true);
    }
    QMenu* help = bar->addMenu("Help");
    c.Menu_Help_on_Calculations = help->addAction("Help on Calculations");
    c.Menu_Help_on_Calculations->setObjectName("Menu_Help_on_Calculations");
    c.Menu_Help_Contents = help->addAction("Contents");
    c.Menu_Help_Contents->setObjectName("Menu_Help_Contents");
}

}  // namespace

// Qt::Window makes it a top-level window even when a parent is given.
CalcWindow::CalcWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName("RW_CALC");
    setWindowTitle("Routewright Calculations");
    c.inner = new QWidget(this);
    setCentralWidget(c.inner);
    c.Calculations_frame = Make<QGroupBox>(c.inner, "Calculations_frame", "Routewright Calculations");
    MakeFactors(c);
    MakeGears(c, c.Calculations_frame);
    MakeQuantities(c);
    c.Bnl1 = Make<QLabel>(c.Calculations_frame, "Bnl1", "Bike #");
    c.Bike_name_list = Make<QComboBox>(c.Calculations_frame, "Bike_name_list");
    MakeEditor(c);
    c.Chart1 = Make<PictureBox>(c.inner, "Chart1");
    c.Chart2 = Make<PictureBox>(c.inner, "Chart2");
    MakeMenus(*this, c);
    // Called last, once every menu and button exists.
    GiveMenuKeys(*this);
    EnterPressesButtons(*this);
}
