// Ride input and editing in the frame Ride_Data_frame of the ride log window, and ending the option.
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/units.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ui/ride_chart_boxes.h"
#include "ridelog/ui/ridelog_flow.h"
#include "ridelog/ui/rw_log.h"

namespace {

// The frame's title is the only record of whether it is inputting or editing; inputMode and
// editMode compare against these exact strings.
constexpr const char* kInputCaption = "Input Ride Data";
constexpr const char* kEditCaption = "Edit Ride Data";
// New rides are typed with this year's two digits already in; the rider adds month and day.
QString DateStart() {
    return QDate::currentDate().toString("yy");
}
// In the order of the RD_BikeType buttons: index 0 is road, the default of a new ride.
const char* const kBikeLetters[] = {"R", "M", "X"};
// Shown in the description box when no route matches; the event filter looks for this exact text
// to select it for overwriting.
constexpr const char* kRouteNotFound = "route number not found";

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

// What the three figure boxes hold, in their order.
constexpr Measure kFigureMeasure[] = {Measure::Distance, Measure::Height, Measure::Speed};

}  // namespace

void RW_Log::showUnitLabels() {
    const UnitSystem units = session_.settings.Units;
    // Metric names its units short: "Climbing (metres)" would run into its box.
    const auto label = [units](const char* name, Measure m) {
        const char* unit = units == UnitSystem::Metric ? UnitAbbrev(units, m) : UnitWord(units, m);
        return QString::fromStdString(std::string(name) + "(" + unit + ")");
    };
    c.RD_Distance_label->setText(label("Distance ", Measure::Distance));
    c.RD_Climbing_label->setText(label("Climbing ", Measure::Height));
    c.RD_Speed_label->setText(label("Speed  ", Measure::Speed));
}

// Boxes 0 to 2 are distance, climbing and speed, the order of kFigureMeasure; any other index is
// out of range.
QLineEdit* RW_Log::figureBox(size_t box) const {
    return std::array<QLineEdit*, 3>{c.RD_Distance_text, c.RD_Climbing_text, c.RD_Speed_text}[box];
}

// Remembers the stored value beside the text shown for it, so storedFigure can keep the exact
// stored value while the rider leaves the box as shown.
void RW_Log::fillFigure(size_t box, double stored, const std::string& shown) {
    figures_[box] = {stored, shown};
    figureBox(box)->setText(QString::fromStdString(shown));
}

// Hands the remembered pair and the box's present text to StoredFromBox in the box's measure, so
// an untouched box gives back its stored figure rather than one converted back from the shown
// units.
double RW_Log::storedFigure(size_t box) const {
    return StoredFromBox(session_.settings.Units, kFigureMeasure[box], figures_[box].stored,
                         figures_[box].shown, Text(figureBox(box)));
}

bool RW_Log::inputMode() const {
    return c.Ride_Data_frame->title() == kInputCaption;
}
bool RW_Log::editMode() const {
    return c.Ride_Data_frame->title() == kEditCaption;
}

// Resetting figures_ as well keeps a stored value from an earlier ride from being taken for an
// unchanged box.
void RW_Log::clearInputBoxes(const QString& date) {
    c.RD_Date_text->setText(date);
    for (size_t box = 0; box < figures_.size(); ++box) fillFigure(box, 0, std::string());
    c.RD_Description_text->clear();
}

void RW_Log::showFilters() {
    c.Ride_Data_frame->hide();
    c.Filter_frame->show();
}

// The date box starts with the year's two digits, and the cursor sits after them at position 2,
// ready for month and day.
void RW_Log::Input_Ride() {
    c.Filter_frame->hide();
    clearInputBoxes(DateStart());
    c.RD_RouteNum_Text->clear();
    c.RD_BikeType[0]->setChecked(true);
    c.RD_End_button->show();
    c.RD_Save_button->setText("Save and Continue");
    c.Ride_Data_frame->setTitle(kInputCaption);
    c.Ride_Data_frame->show();
    show();
    c.RD_Date_text->setFocus();
    c.RD_Date_text->setCursorPosition(2);
}

void RW_Log::Edit_Ride() {
    const int row = c.RideLog_List->currentRow();
    // listRide_ maps each list row to its ride's 1-based number in the log, so row 0 showing ride
    // 7 edits Rides[6].
    if (row < 0 || row >= static_cast<int>(listRide_.size())) return;
    c.Filter_frame->hide();
    c.Ride_Data_frame->setTitle(kEditCaption);
    const std::string line = c.RideLog_List->item(row)->text().toStdString();
    const Ride& ride = session_.ridelog.Rides[static_cast<size_t>(listRide_[static_cast<size_t>(row)] - 1)];
    // The list line is read by its columns: date in 1 to 6, bike letter in 8, distance 10 to 14,
    // climbing 16 to 21, speed 23 to 26, and the description from character 32 on.
    c.RD_Date_text->setText(QString::fromStdString(Columns(line, 1, 6)));
    // The line shows the figures in the rider's units; the ride keeps its stored ones until changed.
    fillFigure(0, static_cast<double>(ride.Miles), Columns(line, 10, 14));
    fillFigure(1, static_cast<double>(ride.Feet), Columns(line, 16, 21));
    fillFigure(2, static_cast<double>(ride.Speed), Columns(line, 23, 26));
    c.RD_Description_text->setText(
        QString::fromStdString(line.size() > 31 ? line.substr(31) : std::string()));
    const std::string bike = Columns(line, 8, 8);
    // Any letter but R or M selects the third button.
    c.RD_BikeType[bike == "R" ? 0 : bike == "M" ? 1 : 2]->setChecked(true);
    c.RD_End_button->hide();
    c.RD_Save_button->setText("Save");
    c.Ride_Data_frame->show();
}

// Empty or impossible boxes get defaults: speed 4, climbing 0 and distance 10 as stored figures,
// shown converted to the rider's units. A route number of any length but six becomes six blanks.
void RW_Log::RD_Save_button_Click() {
    // Defaults, shown in the boxes.
    if (c.RD_Description_text->text().isEmpty()) c.RD_Description_text->setText("bike ride");
    const UnitSystem units = session_.settings.Units;
    if (Val(Text(c.RD_Speed_text)) <= 0) fillFigure(2, 4, ShownFixed(units, Measure::Speed, 4, "F4.1"));
    if (c.RD_Climbing_text->text().isEmpty() || Val(Text(c.RD_Climbing_text)) < 0)
        fillFigure(1, 0, ShownFixed(units, Measure::Height, 0, "I6"));
    if (Val(Text(c.RD_Distance_text)) <= 0)
        fillFigure(0, 10, ShownFixed(units, Measure::Distance, 10, "F6.1"));
    if (Text(c.RD_RouteNum_Text).size() != 6) c.RD_RouteNum_Text->setText(QString(6, ' '));

    const std::string date = Text(c.RD_Date_text);
    Ride ride;
    ride.Date = PadRight(date, 6);
    ride.Miles = static_cast<float>(storedFigure(0));
    ride.Feet = static_cast<float>(storedFigure(1));
    ride.Speed = static_cast<float>(storedFigure(2));
    ride.Desc = Text(c.RD_Description_text);
    for (size_t i = 0; i < 3; ++i)
        if (c.RD_BikeType[i]->isChecked()) ride.Bike = kBikeLetters[i];
    // The date must have six characters; numbers must also fit their columns of the file, or the ride
    // could not be written back.
    const auto problem = RideWriteProblem(ride);
    // The focus goes to the date when the date is at fault, and otherwise to the distance box.
    if (date.size() != 6 || problem) {
        platform_.dialogs.Message(date.size() != 6
                                      ? "Unacceptable input.  Try again..."
                                      : "Unacceptable input.  Try again...\nThe ride has " + *problem + ".",
                                  MsgButtons::Ok, MsgIcon::Critical, "RideLog Data Input");
        (date.size() != 6 ? c.RD_Date_text : c.RD_Distance_text)->setFocus();
        return;
    }
    RideLogState& log = session_.ridelog;
    const std::string line = Ride_Line(ride, units);
    if (inputMode()) {
        // The ride count is checked before the append, so a full log refuses the ride with the
        // boxes still filled.
        if (!RoomForRide(session_, platform_)) return;
        log.Rides.push_back(ride);
        c.RideLog_List->addItem(QString::fromStdString(line));
        c.RideLog_List->setCurrentRow(c.RideLog_List->count() - 1);
        // After push_back the count is the new ride's number: a log of 12 rides gives this row the
        // number 13.
        listRide_.push_back(log.Ride_Count());
        MarkSavedRideOnChart(*c.Chart[0], ChartRideOf(line), session_);
        log.RideLog_changed = 1;
        // The frame stays open with emptied boxes for the next ride, which is what Save and
        // Continue offers.
        clearInputBoxes(DateStart());
        c.RD_RouteNum_Text->clear();
        c.RD_Date_text->setFocus();
        c.RD_Date_text->setCursorPosition(2);
        return;
    }
    const int row = c.RideLog_List->currentRow();
    if (row < 0 || row >= static_cast<int>(listRide_.size())) return;
    // Editing replaces the ride and its list line in place, then returns to the filters.
    log.Rides[static_cast<size_t>(listRide_[static_cast<size_t>(row)] - 1)] = ride;
    c.RideLog_List->item(row)->setText(QString::fromStdString(line));
    c.RideLog_List->setCurrentRow(row);
    log.RideLog_changed = 1;
    showFilters();
}

// In edit mode nothing changes; in input mode the boxes are emptied, the date included, without
// the year's digits being put back.
void RW_Log::RD_Cancel_button_Click() {
    if (editMode()) {
        showFilters();
        return;
    }
    clearInputBoxes(QString());
    c.RD_BikeType[0]->setChecked(true);
    c.RD_Date_text->setFocus();
}

void RW_Log::RD_End_button_Click() {
    c.Ride_Data_frame->hide();
    // The list is loaded again when input ends, because the rides added meanwhile were only
    // appended to it.
    Load_RideLog_List();
    c.Filter_frame->show();
}

void RW_Log::RouteNumLostFocus() {
    // Matched in upper case against each route number, and the first match fills distance,
    // climbing and title. With no match the figures stay as they are and the description shows the
    // not-found message.
    const std::string number = Upper(Text(c.RD_RouteNum_Text));
    for (const Route& route : session_.routes.Routes) {
        if (route.Number != number) continue;
        // Kept as the file will hold them, in the columns' precision.
        const UnitSystem units = session_.settings.Units;
        fillFigure(0, Val(Ffix(route.Miles, "F6.1")),
                   ShownFixed(units, Measure::Distance, route.Miles, "F6.1"));
        fillFigure(1, Val(Ffix(route.Feet, "I6")), ShownFixed(units, Measure::Height, route.Feet, "I6"));
        c.RD_Description_text->setText(QString::fromStdString(route.Title));
        c.RD_RouteNum_Text->setText(QString::fromStdString(number));
        c.RD_Speed_text->setFocus();
        return;
    }
    c.RD_Description_text->setText(kRouteNotFound);
}

// The Enter and Tab order through the boxes; the description is last and returns null, since the
// filter sends it on to Save.
QLineEdit* RW_Log::nextBox(QObject* box) {
    const std::array<QLineEdit*, 6> order{c.RD_Date_text,     c.RD_RouteNum_Text, c.RD_Distance_text,
                                          c.RD_Climbing_text, c.RD_Speed_text,    c.RD_Description_text};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        if (order[i] == box) return order[i + 1];
    return nullptr;
}

bool RW_Log::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the route box still receive the focus-out; closing_ keeps the lookup
    // from running while the window is hiding.
    if (event->type() == QEvent::FocusOut && watched == c.RD_RouteNum_Text &&
        c.Ride_Data_frame->isVisible() && !closing_) {
        RouteNumLostFocus();
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == c.RD_Description_text &&
        c.RD_Description_text->text() == kRouteNotFound) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, c.RD_Description_text, [box = c.RD_Description_text] {
            if (box->text() == kRouteNotFound) box->selectAll();
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // In the keyword box only Enter is taken, and it applies the keyword; other keys pass through.
    if (watched == c.Filter_Keyword || watched == c.Filter_Keyword->lineEdit()) {
        if (enter) keywordEntered();
        return enter;
    }
    // Other keys reach the boxes unchanged.
    if (!enter && key != Qt::Key_Tab) return false;
    if (watched == c.RD_Description_text) {
        c.RD_Save_button->setFocus();
        return true;
    }
    if (QLineEdit* next = nextBox(watched)) {
        next->setFocus();
        // The rider's own description replaces the message rather than being added to it.
        if (next->text() == kRouteNotFound) next->selectAll();
        return true;
    }
    return false;
}

void RW_Log::End_RideLog() {
    // A failed write or Cancel (Escape) keeps the window and the rides, so nothing typed is lost.
    if (session_.ridelog.RideLog_changed == 1 &&
        Write_RideLog(session_, platform_) != RideLogWriteOutcome::Written)
        return;
    // Set before hide, so the route box losing the focus as the window goes does not look up its
    // route.
    closing_ = true;
    hide();
    // ended is the controller's callback, which ends the option and deletes this window.
    if (ended) ended();
}
