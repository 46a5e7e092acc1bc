/*
 * Runs the "Suggest a Loop" dialog. The rider gives a start, a distance and an optional climbing
 * figure, and Find asks FindLoops for proposals. Previous and Next step through them, and
 * RouteBuild's ShowProposal draws each one on the plan. Keep hands the shown loop to KeepProposal;
 * Cancel drops it with DropProposal. loops_ and shown_ (-1 while nothing is shown) are the shared
 * state, and keeping, cancelling and each opening clear both. The two boxes are written in
 * boxUnits_ and remember in milesBox_ and feetBox_ the stored figure behind their text, so a
 * change of units converts them.
 */
#include "routes/ui/loop_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "platform/qt_strings.h"
#include "platform/wait_cursor.h"
#include "routes/loop_start.h"
#include "routes/road_graph.h"
#include "routes/ui/route_build.h"

namespace {

constexpr const char* kTitle = "Suggest a Loop";
// Limits in stored units (miles and feet), whatever units the boxes are written in.
constexpr double kMostMiles = 1000;
constexpr double kMostFeet = 100000;

// No button takes Enter by default, so only Find, made the default below, does.
QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A limit as the rider reads it: whole units, never beyond the stored limit.
std::string shownLimit(UnitSystem units, Measure measure, double stored) {
    // Rounded down, so the limit shown to the rider is never above the one checked.
    return Trim(Str(std::floor(ToShown(units, measure, stored))));
}

QString distanceLabel(UnitSystem units) {
    // Imperial keeps the bare "Miles"; other systems name their distance abbreviation.
    if (units == UnitSystem::Imperial) return "Miles";
    return QString("Distance (%1)").arg(UnitAbbrev(units, Measure::Distance));
}

QString climbingLabel(UnitSystem units) {
    return QString("Climbing (%1)").arg(UnitAbbrev(units, Measure::Height));
}

}  // namespace

// The stored figure for a box (StoredFromBox): blank gives `blank`. False when the box holds no
// number, or one beyond 0 to `most` (stored units).
bool Loop_Form::storedIn(const QLineEdit* field, const Filled& filled, Measure measure, double most,
                         double blank, double& out) const {
    const QString text = field->text().trimmed();
    // A blank box passes with `blank`, whatever `most` is.
    if (text.isEmpty()) {
        out = blank;
        return true;
    }
    bool ok = false;
    const double typed = text.toDouble(&ok);
    // Checked as a number first, so StoredFromBox only sees text that parses to a finite value.
    if (!ok || !std::isfinite(typed)) return false;
    // StoredFromBox reads the text in boxUnits_, together with the stored and shown pair
    // remembered for the box.
    out = StoredFromBox(boxUnits_, measure, filled.stored, filled.shown, text.toStdString());
    return out >= 0 && out <= most;
}

// A figure the rider typed in the other units is shown again in the ones chosen now; nothing is lost
// and a figure switched back and forth untouched keeps its stored value.
void Loop_Form::convertBox(QLineEdit* field, Filled& filled, Measure measure, UnitSystem units) {
    double stored = 0;
    // Blank or unreadable boxes stay as typed; HUGE_VAL lifts the upper limit, so any figure from
    // 0 up converts.
    if (field->text().trimmed().isEmpty() || !storedIn(field, filled, measure, HUGE_VAL, 0, stored)) return;
    // The text is rounded to one decimal (12.34 shows as 12.3), while filled pairs that text with
    // the unrounded stored figure for storedIn to pass on next time.
    const double shown = std::round(ToShown(units, measure, stored) * 10) / 10;
    filled = {stored, Trim(Str(shown))};
    field->setText(QString::fromStdString(filled.shown));
}

void Loop_Form::showUnits() {
    const UnitSystem units = host_.session().settings.Units;
    // Boxes convert only when the session's units differ from the ones they were written in; the
    // labels refresh on every call.
    if (units != boxUnits_) {
        convertBox(Miles_text, milesBox_, Measure::Distance, units);
        convertBox(Feet_text, feetBox_, Measure::Height, units);
        // Set after both conversions, because storedIn reads the boxes in the old boxUnits_.
        boxUnits_ = units;
    }
    Miles_label->setText(distanceLabel(units));
    Feet_label->setText(climbingLabel(units));
}

Loop_Form::Loop_Form(OptionHost& host, RouteBuild& build)
    : QDialog(host.HostWindow()), host_(host), build_(build) {
    setObjectName("Loop_Form");
    setWindowTitle(kTitle);
    // The rider looks through the proposals here; the main window only shows them.
    setWindowModality(Qt::ApplicationModal);
    Start_combo = new QComboBox(this);
    Start_combo->setObjectName("Start_combo");
    Start_combo->setEditable(true);
    // Typed starts are not added to the list of choices.
    Start_combo->setInsertPolicy(QComboBox::NoInsert);
    Start_combo->setMinimumContentsLength(30);
    Miles_text = new QLineEdit(this);
    Miles_text->setObjectName("Miles_text");
    Feet_text = new QLineEdit(this);
    Feet_text->setObjectName("Feet_text");
    Feet_text->setPlaceholderText("any");
    Find_button = button("Find", "Find_button", this);
    // Enter in the boxes runs Find.
    Find_button->setDefault(true);
    Figures_label = new QLabel(this);
    Figures_label->setObjectName("Figures_label");
    Previous_button = button("Previous", "Previous_button", this);
    Next_button = button("Next", "Next_button", this);
    Keep_button = button("Keep", "Keep_button", this);
    Cancel_button = button("Cancel", "Cancel_button", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Start (a start location, or ROAD:ID)", this), 0, 0);
    grid->addWidget(Start_combo, 0, 1, 1, 3);
    Miles_label = new QLabel(distanceLabel(boxUnits_), this);
    Miles_label->setObjectName("Miles_label");
    Feet_label = new QLabel(climbingLabel(boxUnits_), this);
    Feet_label->setObjectName("Feet_label");
    grid->addWidget(Miles_label, 1, 0);
    grid->addWidget(Miles_text, 1, 1);
    grid->addWidget(Feet_label, 2, 0);
    grid->addWidget(Feet_text, 2, 1);
    grid->addWidget(Find_button, 2, 3);
    grid->addWidget(Figures_label, 3, 0, 1, 4);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {Previous_button, Next_button, Keep_button, Cancel_button}) row->addWidget(b);
    grid->addLayout(row, 4, 0, 1, 4);

    connect(Find_button, &QPushButton::clicked, this, &Loop_Form::Find_button_Click);
    connect(Next_button, &QPushButton::clicked, this, &Loop_Form::Next_button_Click);
    connect(Previous_button, &QPushButton::clicked, this, &Loop_Form::Previous_button_Click);
    connect(Keep_button, &QPushButton::clicked, this, &Loop_Form::Keep_button_Click);
    connect(Cancel_button, &QPushButton::clicked, this, &Loop_Form::reject);
}

void Loop_Form::Open() {
    Session& s = host_.session();
    s.helpKey = "Create";
    // The start typed before is kept across the reload of the choices.
    const QString typed = Start_combo->currentText();
    Start_combo->clear();
    Start_combo->addItems(ToQStringList(LoopStartChoices(s.roads)));
    if (!typed.isEmpty()) Start_combo->setCurrentText(typed);
    showUnits();
    // Each opening starts with no proposals.
    loops_.clear();
    shown_ = -1;
    Figures_label->clear();
    showButtons();
    show();
    placeBesideThePictures();
    raise();
    Start_combo->setFocus();
}

// In the top right corner, over the crossroad list: centred, the window would hide the loops it
// shows on the plan.
void Loop_Form::placeBesideThePictures() {
    const QWidget* main = host_.HostWindow();
    const QRect frame = main->geometry();
    const int top = host_.Controls().Plan->mapToGlobal(QPoint(0, 0)).y();
    // The window's right edge meets the main window's right edge, its top meets the Plan's top,
    // and neither goes left of or above the main window.
    move(std::max(frame.left(), frame.right() - frameGeometry().width()), std::max(frame.top(), top));
}

void Loop_Form::problem(const std::string& text) {
    host_.platform().dialogs.Message(text, MsgButtons::Ok, MsgIcon::Exclamation, kTitle);
}

void Loop_Form::Find_button_Click() {
    Session& s = host_.session();
    const std::string typed = Start_combo->currentText().toStdString();
    // One graph per Find serves both the start lookup and the search.
    const RoadGraph graph(s.roads);
    const LoopStartPoint start = ResolveLoopStart(s.roads, graph, s.routes, typed);
    if (!start.found) return problem(start.problem);
    LoopRequest request;
    request.start = start.point;
    request.units = boxUnits_;
    if (!storedIn(Miles_text, milesBox_, Measure::Distance, kMostMiles, 0, request.miles) ||
        request.miles <= 0) {
        Miles_text->setFocus();
        return problem("Give the distance of the loop in " +
                       std::string(UnitWord(boxUnits_, Measure::Distance)) + ", above 0 and at most " +
                       shownLimit(boxUnits_, Measure::Distance, kMostMiles) + ".");
    }
    if (!storedIn(Feet_text, feetBox_, Measure::Height, kMostFeet, 0, request.feet)) {
        Feet_text->setFocus();
        return problem("Give the climbing in " + std::string(UnitWord(boxUnits_, Measure::Height)) +
                       ", from 0 to " + shownLimit(boxUnits_, Measure::Height, kMostFeet) +
                       ", or leave it empty for any.");
    }
    LoopResult found;
    {
        // The wait cursor lasts to the end of this block; repaint draws the label before the
        // blocking search starts.
        WaitCursor wait;
        Figures_label->setText("Looking for loops...");
        Figures_label->repaint();
        found = FindLoops(s.roads, graph, request);
    }
    if (found.loops.empty()) {
        // What was shown before stays: nothing is lost to a search that found nothing.
        Figures_label->setText(shown_ >= 0 ? "" : "No loop found.");
        if (shown_ >= 0) showProposal();
        return problem("No loop can be suggested: " + found.problem);
    }
    loops_ = std::move(found.loops);
    // Taken only when loops were found, so the plan caption keeps naming the start of the loops on
    // show.
    startText_ = Trim(typed);
    shown_ = 0;
    showProposal();
}

void Loop_Form::showProposal() {
    // shown_ is within 0 to loops_.size() - 1 here: each caller sets or checks it first.
    const LoopProposal& loop = loops_[static_cast<size_t>(shown_)];
    const std::string figures = LoopFiguresText(loop, boxUnits_);
    Figures_label->setText(QString::fromStdString("Loop " + Digits(shown_ + 1) + " of " +
                                                  Digits(static_cast<long>(loops_.size())) + ": " + figures));
    build_.ShowProposal(loop.pts, QString::fromStdString("Loop from " + startText_ + ": " + figures));
    showButtons();
}

void Loop_Form::showButtons() {
    const int count = static_cast<int>(loops_.size());
    Previous_button->setEnabled(shown_ > 0);
    // With shown_ at -1, Previous, Next and Keep are all disabled.
    Next_button->setEnabled(shown_ >= 0 && shown_ + 1 < count);
    Keep_button->setEnabled(shown_ >= 0);
}

void Loop_Form::Next_button_Click() {
    if (shown_ < 0 || shown_ + 1 >= static_cast<int>(loops_.size())) return;
    ++shown_;
    showProposal();
}

void Loop_Form::Previous_button_Click() {
    if (shown_ <= 0) return;
    --shown_;
    showProposal();
}

void Loop_Form::Keep_button_Click() {
    if (shown_ < 0) return;
    // Cleared and hidden, not rejected, so DropProposal does not run for the loop being kept.
    loops_.clear();
    shown_ = -1;
    hide();
    build_.KeepProposal();
}

void Loop_Form::reject() {
    // Read before clearing: DropProposal runs only when a proposal was on the plan. Escape and the
    // window's close button also arrive here, because QDialog routes them to reject.
    const bool showing = shown_ >= 0;
    loops_.clear();
    shown_ = -1;
    QDialog::reject();
    if (showing) build_.DropProposal();
}
