/*
 * Builds every control of the main window's drawing area and returns their pointers in a
 * MainControls record. Each builder creates widgets through one helper that passes the parent last
 * and sets the object name, so Qt's parent-child ownership deletes them with the window. Build
 * order sets stacking, because a later sibling is drawn above an earlier one. The background label
 * is made first and lowered again at the end. The plan's inner parts and Plan1 start hidden.
 */
#include "app/ui/main_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string>

#include "app/ui/main_colours.h"
#include "platform/picture_box.h"

namespace {

// Arguments go before the parent, which fits Qt constructors such as QLabel(text, parent) and
// QScrollBar(orientation, parent); the object name is the string given, e.g. "Label1".
template <typename W, typename... Args>
W* make(QWidget* parent, const std::string& name, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromStdString(name));
    return w;
}

QLineEdit* outputBox(QWidget* parent, const char* name) {
    auto* box = make<QLineEdit>(parent, name);
    box->setReadOnly(true);  // results, not for typing
    return box;
}

// Label1 and Label2 sit inside the pale-yellow prompt frame; the title box is a separate line edit
// with blue text on the same yellow.
void buildLabels(MainControls& c, QWidget* w) {
    c.Label_frame = make<QFrame>(w, "Label_frame");
    PaintBackground(c.Label_frame, kPaleYellow);
    c.Label1 = make<QLabel>(c.Label_frame, "Label1");
    c.Label2 = make<QLabel>(c.Label_frame, "Label2");
    c.Title_box = make<QLineEdit>(w, "Title_box", "Title");
    SetTextColours(c.Title_box, kTitleText, kPaleYellow);
}

void buildButtons(MainControls& c, QWidget* w) {
    c.End_button = make<QPushButton>(w, "End_button", "End");
    c.Undo_button = make<QPushButton>(w, "Undo_button", "Undo");
    c.Plot_button = make<QPushButton>(w, "Plot_button", "Plot");
    c.Select_button = make<QPushButton>(w, "Select_button", "Select");
}

void buildLists(MainControls& c, QWidget* w) {
    c.T_list = make<QListWidget>(w, "T_list");
    c.R_list = make<QListWidget>(w, "R_list");
    c.F_list = make<QListWidget>(w, "F_list");
    // F_list alone keeps its entries sorted as they are added.
    c.F_list->setSortingEnabled(true);
    c.Route_list = make<QListWidget>(w, "Route_list");
}

// Two group boxes with three radio buttons each; the leading spaces in some captions are part of
// the text shown.
void buildRoutesFrame(MainControls& c, QWidget* w) {
    c.Routes_frame = make<QFrame>(w, "Routes_frame");
    c.Sort_by_frame = make<QGroupBox>(c.Routes_frame, "Sort_by_frame", "Sort by");
    const char* sorts[] = {" Mileage", "Climbing", " Route #"};
    const char* filters[] = {"All Routes", " Include a Road", " Start Location"};
    c.Routes_Filter_frame = make<QGroupBox>(c.Routes_frame, "Routes_Filter_frame", "Routes Filter");
    // Each frame makes its own option buttons a group of which one is chosen.
    for (size_t i = 0; i < 3; ++i) {
        // Index i of Sort_opt and Routes_opt matches index i of the caption arrays, and the names
        // run Sort_opt0..2 and Routes_opt0..2.
        c.Sort_opt[i] = make<QRadioButton>(c.Sort_by_frame, "Sort_opt" + std::to_string(i), sorts[i]);
        c.Routes_opt[i] =
            make<QRadioButton>(c.Routes_Filter_frame, "Routes_opt" + std::to_string(i), filters[i]);
    }
    // A checkbox, not a radio button, so it does not join the sort group's single choice.
    c.Sort_check = make<QCheckBox>(c.Sort_by_frame, "Sort_check", "Reverse order");
    c.Routes_Text = make<QLineEdit>(c.Routes_Filter_frame, "Routes_Text");
}

QLabel* label(QWidget* parent, const char* name, const char* caption) {
    return make<QLabel>(parent, name, caption);
}

// Miles and climbing are editable boxes; the pace and riding-factor bars each have a read-only box
// beside them, and the hilly ratio, speed and times are read-only results.
void buildPredictions(MainControls& c, QWidget* w) {
    QGroupBox* f = c.Predictions_frame = make<QGroupBox>(w, "Predictions_frame", "Predictions");
    c.Miles_text = make<QLineEdit>(f, "Miles_text");
    c.Miles_label = label(f, "Miles_label", "miles");
    c.Climbing_text = make<QLineEdit>(f, "Climbing_text");
    c.Climbing_label = label(f, "Climbing_label", "feet");
    c.Pace_label = label(f, "Pace_label", "Pace");
    // Through make this becomes QScrollBar(Qt::Horizontal, f).
    c.Pace_scroll = make<QScrollBar>(f, "Pace_scroll", Qt::Horizontal);
    c.Pace_Text = outputBox(f, "Pace_Text");
    c.RF_label = label(f, "RF_label", "Riding Factor");
    c.RF_scroll = make<QScrollBar>(f, "RF_scroll", Qt::Horizontal);
    c.RF_Text = outputBox(f, "RF_Text");
    c.HR_label = label(f, "HR_label", "Hilly-Ratio  (feet/mile)");
    c.HR_text = outputBox(f, "HR_text");
    c.AS_label = label(f, "AS_label", "Average Speed (mph)");
    c.AS_text = outputBox(f, "AS_text");
    c.RT_label = label(f, "RT_label", "Riding Time  (hh:mm)");
    c.RT_text = outputBox(f, "RT_text");
    c.TT_label = label(f, "TT_label", "Total Time  (hh:mm)");
    c.TT_text = outputBox(f, "TT_text");
}

// Plan holds the map frame, the zoom list, the pop-up and the road-name box, each hidden until
// used; Plan1 holds the icons and picture boxes and is hidden as a whole.
void buildPlan(MainControls& c, QWidget* w) {
    c.Plan = make<PictureBox>(w, "Plan");
    c.MapBox = make<QFrame>(c.Plan, "MapBox");
    // Pbox, Move_Icon, Travel_Icon, Level1 and Tbox each start with one element, at index 0.
    c.Pbox.push_back(make<PictureBox>(c.MapBox, "Pbox0"));
    c.Zoom_List = make<QListWidget>(c.Plan, "Zoom_List");
    c.PopUp = make<QLineEdit>(c.Plan, "PopUp");
    c.Roadname_Text = make<QLineEdit>(c.Plan, "Roadname_Text");
    for (QWidget* inner : std::initializer_list<QWidget*>{c.MapBox, c.Zoom_List, c.PopUp, c.Roadname_Text})
        inner->hide();

    c.Plan1 = make<QFrame>(w, "Plan1");
    c.Center_Icon = make<QLabel>(c.Plan1, "Center_Icon");
    c.Zoom_icon = make<QLabel>(c.Plan1, "Zoom_icon");
    c.Move_Icon.push_back(make<QLabel>(c.Plan1, "Move_Icon0"));
    c.Travel_Icon.push_back(make<QLabel>(c.Plan1, "Travel_Icon0"));
    c.Level1.push_back(make<PictureBox>(c.Plan1, "Level10"));
    c.Tbox.push_back(make<PictureBox>(c.Plan1, "Tbox0"));
    c.Plan1->hide();

    // Profile is a sibling of Plan in the drawing area, not inside it.
    c.Profile = make<PictureBox>(w, "Profile");
}

}  // namespace

// The background label is created before all others and lowered again after the rest exist, so it
// stays beneath every control.
MainControls BuildMainControls(QWidget* window) {
    MainControls c;
    c.Background = make<QLabel>(window, "Background");
    buildPlan(c, window);
    buildLists(c, window);
    buildRoutesFrame(c, window);
    buildPredictions(c, window);
    buildLabels(c, window);
    buildButtons(c, window);
    c.Background->lower();
    return c;
}
