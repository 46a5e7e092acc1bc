/*
 * Drives the calculations window, keeping its controls and the session's calculator state in step.
 * The constructor wires the window's signals; Load fills the lists and prepares a fresh calculator
 * while the window stays hidden, and Open later shows it. The session's Opt_Step doubles as the
 * form's state: user handlers switch it to Calculating and then call Calculations, Factors or
 * Gears, the show methods run under Showing, and Waiting is where checks are accepted again. Under
 * Preparing the option and scroll handlers ignore signals while lists are being filled. The
 * calculator state lives in the session and state() creates it on first use.
 */
#include "calc/ui/calc_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "calc/bikes.h"
#include "calc/calculator.h"
#include "calc/check_steps.h"
#include "calc/power_model.h"
#include "calc/ui/calc_window.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/option_host.h"
#include "platform/error_box.h"
#include "platform/picture_box.h"

namespace {

// Enter or Tab in a typed box calculates; Tab then moves on in this ring.
constexpr int kTabRing[] = {kQWindSpeed, kQBikeWeight, kQRiderWeight, kQDistance, kQClimb,
                            kQGrade,     kQPower,      kQSpeed,       kQTime};

// Returns the entry after k, wrapping at the end, so kQTime leads back to kQWindSpeed; a k outside
// the ring also gives kQWindSpeed.
int NextInRing(int k) {
    const int n = static_cast<int>(std::size(kTabRing));
    for (int i = 0; i < n; ++i)
        if (kTabRing[i] == k) return kTabRing[(i + 1) % n];
    return kQWindSpeed;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Scans from index 1, so slot 0 of an option group is never reported; null slots are skipped and,
// with nothing checked, the first real option 1 is returned.
template <size_t N>
int Checked(const std::array<QRadioButton*, N>& options) {
    for (size_t i = 1; i < N; ++i)
        if (options[i] && options[i]->isChecked()) return static_cast<int>(i);
    return 1;
}

// Choices outside 1..N-1 leave the group untouched; the blocker keeps this programmatic tick from
// reaching OnChosen's handler and starting a new calculation.
template <size_t N>
void Check(std::array<QRadioButton*, N>& options, int choice) {
    if (choice < 1 || static_cast<size_t>(choice) >= N) return;
    const QSignalBlocker quiet(options[static_cast<size_t>(choice)]);
    options[static_cast<size_t>(choice)]->setChecked(true);
}

}  // namespace

// Both the form and its window are parented to the host window, so Qt deletes them with it; the
// controls exist before the connect calls run.
CalcForm::CalcForm(OptionHost& host, Printers& printers)
    : QObject(host.HostWindow()),
      host_(host),
      printers_(printers),
      window_(new CalcWindow(host.HostWindow())) {
    connectControls();
    connectEditor();
    connectCharts();
}

Session& CalcForm::s() {
    return host_.session();
}
CalcControls& CalcForm::c() {
    return window_->c;
}
// The step is kept in the session rather than in the form, so the main window and this form read
// and write the same value.
int CalcForm::step() const {
    return host_.session().Opt_Step;
}
void CalcForm::setStep(int step) {
    host_.session().Opt_Step = step;
}

// The calculator is built from the settings on the first call and reused afterwards; Calculations'
// Preparing branch relies on it already existing.
CalcState& CalcForm::state() {
    if (!s().calc) s().calc = std::make_shared<CalcState>(NewCalculator(s().settings));
    return *s().calc;
}

// Forwards a numbered error to the platform's error box through the host's dialogs.
void CalcForm::report(const std::string& procedure, int number, const std::string& text) {
    Report_Error(host_.platform().dialogs, procedure, RwError{number, text});
}

// --- the window's life -----------------------------------------------------------------------------

void CalcForm::Load() {
    window_->hide();
    // Records the units the captions are about to be shown in, so followUnits can later tell
    // whether the rider switched units while the window was hidden.
    shownUnits_ = s().settings.Units;
    showCaptions();
    for (const TireEntry& t : TireTable()) c().Tire_size->addItem(t.size);
    c().Tire_size->setCurrentIndex(kDefaultTire);
    for (const std::string& l : DefaultFrontLists()) c().T1_cluster->addItem(Q(l));
    for (const std::string& l : DefaultRearLists()) c().T2_cluster->addItem(Q(l));
    c().T1_cluster->setCurrentIndex(kDefaultFrontList);
    c().T2_cluster->setCurrentIndex(kDefaultRearList);
    // Options 3 and 4 of both bike-type groups start disabled.
    for (size_t i : {3u, 4u}) {
        c().Bike_Type[i]->setEnabled(false);
        c().Bike_type2[i]->setEnabled(false);
    }
    // Preparing keeps onOption and onScroll from calculating while the lists and bars fill.
    setStep(static_cast<int>(CalcStep::Preparing));
    OpenBikeEditor();  // counts the bikes and collects their gear lists
    c().Bike_defaults_frame->hide();
    CharacterSize(s().settings.Character);
    // ShowEditorSlot, reached through OpenBikeEditor, leaves the step at Waiting, so Preparing is
    // set again to send Calculations down its fresh-calculator branch.
    setStep(static_cast<int>(CalcStep::Preparing));
    Calculations(kQPrepare);
    // Shows entry 0 of the bike list and its values before the step returns to idle.
    BikeSelected(0);
    setStep(kStepIdle);
}

void CalcForm::Open() {
    // Ignored while any option, this one included, is already running.
    if (s().Opt != kOptNone) return;
    s().Opt = kOptCalc;
    // Waiting for input from the start: an option or check box chosen before the first typed value
    // takes effect at once.
    setStep(static_cast<int>(CalcStep::Waiting));
    // Picks up a change of units made in the main window since the captions were last drawn.
    followUnits();
    c().Calculations_frame->show();
    window_->show();
    window_->raise();
    host_.HostWindow()->hide();
}

void CalcForm::followUnits() {
    // Same units as last shown: nothing to redraw.
    if (s().settings.Units == shownUnits_) return;
    shownUnits_ = s().settings.Units;
    showCaptions();
    showValues();
    // Both charts were drawn in the old units, so their flags are cleared before LoadCharts
    // redraws them.
    state().Chart1_Valid = state().Chart2_Valid = false;
    LoadCharts();
}

// Undoes Open: no option runs, the step is idle and the main window replaces this one.
void CalcForm::EndOption() {
    s().Opt = kOptNone;
    setStep(kStepIdle);
    host_.HostWindow()->show();
    window_->hide();
}

// --- calculating -----------------------------------------------------------------------------------

void CalcForm::Calculations(int k) {
    // Calculating: one calculation keyed by k, then a redraw. Showing: redraw only. Any other
    // step: replace the calculator with a fresh one and show it all.
    if (step() == static_cast<int>(CalcStep::Calculating)) {
        std::optional<std::string> typed;
        // Only keys 1 to kCalcValueCount-1 that own a box pass typed text; other keys, such as a
        // factor change, calculate with no typed value, while the gear box's text is always handed
        // over.
        if (k >= 1 && k < kCalcValueCount && c().box[static_cast<size_t>(k)])
            typed = c().box[static_cast<size_t>(k)]->text().toStdString();
        state().gearText = c().box[kQGear]->text().toStdString();
        if (auto f = Calculate(state(), k, typed, s().settings.Units)) {
            // An error numbered 0 is a plain warning to the rider; any other number goes through
            // the error report. Either way nothing is redrawn.
            if (f->error.number == 0)
                host_.platform().dialogs.Message(f->error.text, MsgButtons::Ok, MsgIcon::Exclamation,
                                                 "Routewright Calculations");
            else
                report(f->procedure, f->error.number, f->error.text);
            return;
        }
        // Chart 1's flag is cleared only when a weight, the wind factor or the wind speed changed;
        // other keys leave it as it was.
        if (k == kQBikeWeight || k == kQRiderWeight || k == kQWind || k == kQWindSpeed)
            state().Chart1_Valid = false;
        // The redraw runs under Showing and the step returns to Waiting only after it, so checks
        // clicked meanwhile are ignored by onCheck.
        setStep(static_cast<int>(CalcStep::Showing));
        showSigns();
        showGears();
        LoadCharts();
        showValues();
        setStep(static_cast<int>(CalcStep::Waiting));
        return;
    }
    if (step() == static_cast<int>(CalcStep::Showing)) {
        LoadCharts();
        showValues();
        return;
    }
    // Preparing: fresh values, the friction options and gear of a new calculator, shown.
    *s().calc = NewCalculator(s().settings);
    state().Chart1_Valid = state().Chart2_Valid = false;
    setStep(static_cast<int>(CalcStep::Showing));
    showFriction();
    showGears();
    showSigns();
    LoadCharts();
    showValues();
    showCalculator(true);
    setStep(static_cast<int>(CalcStep::Waiting));
    // The bike list is rebuilt last, with its first entry selected.
    showBikeList(0);
}

void CalcForm::Factors() {
    // Reached outside Calculating, for example with no option running, it only returns the step to
    // Waiting.
    if (step() != static_cast<int>(CalcStep::Calculating)) {
        setStep(static_cast<int>(CalcStep::Waiting));
        return;
    }
    readFriction();
    // The friction choices are applied and shown again, since ApplyFactors can change which
    // options are enabled.
    ApplyFactors(state());
    showFriction();
    // Only with the calculator open is the result recalculated, keyed as a wind-factor change.
    if (s().Opt == kOptCalc) {
        setStep(static_cast<int>(CalcStep::Calculating));
        Calculations(kQWind);
    }
}

void CalcForm::Gears() {
    // Signals during preparation just release the step to Waiting.
    if (step() == static_cast<int>(CalcStep::Preparing)) {
        setStep(static_cast<int>(CalcStep::Waiting));
        return;
    }
    if (step() != static_cast<int>(CalcStep::Calculating) && step() != static_cast<int>(CalcStep::Showing))
        return;
    CalcState& st = state();
    st.gears.t1.value = c().T1_scroll->value();
    // Reverses the mirrored display of showGears, so it holds when the rear range runs from a
    // larger min to a smaller max: with min 8 and max 1, bar position 1 reads back as 8 - (1 - 1)
    // = 8 and position 8 as 1.
    st.gears.t2.value =
        st.gears.t2.min - (c().T2_scroll->value() - std::min(st.gears.t2.min, st.gears.t2.max));
    // The old wheel text is kept so the numeric values, not the strings, can be compared.
    const std::string wheel = st.diameterText;
    st.diameterText = c().D_text->text().toStdString();
    if (Val(st.diameterText) != Val(wheel)) st.Chart2_Valid = false;  // the gear lines move with the wheel
    // A failed gear change is reported and leaves the display as it was.
    if (auto f = ApplyGears(st)) {
        report(f->procedure, f->error.number, f->error.text);
        return;
    }
    showGears();
    c().box[kQGear]->setText(Q(st.gearText));
    // Under Calculating the new gear is calculated at once; under Showing it is only displayed.
    if (step() != static_cast<int>(CalcStep::Showing)) Calculations(kQGear);
}

void CalcForm::onOption() {
    // Toggles during preparation, such as those caused by filling the window, are ignored.
    if (step() <= static_cast<int>(CalcStep::Preparing)) return;
    setStep(static_cast<int>(CalcStep::Calculating));
    Factors();
}

void CalcForm::onScroll() {
    if (step() <= static_cast<int>(CalcStep::Preparing)) return;
    setStep(static_cast<int>(CalcStep::Calculating));
    Gears();
}

// Check boxes act as step buttons: each click changes a typed value and recalculates, after which
// showSigns ticks them again by the result's signs rather than by the click.
void CalcForm::onCheck(int group, int index) {
    if (step() != static_cast<int>(CalcStep::Waiting)) return;
    int k = kQGrade;
    if (group == 0) {
        QLineEdit* grade = c().box[kQGrade];
        // Flatness: index 1 steps the grade up by 1, the others step it down, and index 0 also
        // passes true as the third argument.
        grade->setText(Q(StepGradeText(grade->text().toStdString(), index == 1 ? 1 : -1, index == 0)));
    } else if (group == 1) {
        k = kQWindSpeed;
        QLineEdit* wind = c().box[kQWindSpeed];
        // Headwind index 0 adds 5 to the wind speed and index 1 takes 5 off.
        wind->setText(Q(StepWindText(wind->text().toStdString(), index == 0 ? 5 : -5)));
    } else {
        k = kQPower;
        // The two power boxes behave as a pair: the clicked one ends ticked, the other unticked,
        // with their signals blocked.
        for (size_t i = 0; i < 2; ++i) {
            const QSignalBlocker quiet(c().Power_Check[i]);
            c().Power_Check[i]->setChecked(static_cast<int>(i) == index);
        }
        QLineEdit* power = c().box[kQPower];
        // The power step depends on the units in use, up for box 0 and down for box 1.
        const int step = PowerStep(s().settings.Units);
        power->setText(Q(StepPowerText(power->text().toStdString(), index == 0 ? step : -step)));
    }
    setStep(static_cast<int>(CalcStep::Calculating));
    Calculations(k);
}

// Enter calculates and keeps the focus; Tab calculates and then moves along kTabRing, because
// eventFilter consumes the key before Qt's own focus chain sees it.
void CalcForm::onTypedKey(int k, int key) {
    setStep(static_cast<int>(CalcStep::Calculating));
    Calculations(k);
    if (key == Qt::Key_Tab) c().box[static_cast<size_t>(NextInRing(k))]->setFocus(Qt::TabFocusReason);
}

bool CalcForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the inner widget still handle its own resize after the controls are
    // placed.
    if (watched == c().inner && event->type() == QEvent::Resize) {
        placeControls(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QObject::eventFilter(watched, event);
    int k = 0;
    // Finds the box's key by its slot in c().box; an unknown box gives k = 0.
    for (size_t i = 0; i < c().box.size(); ++i)
        if (c().box[i] == box) k = static_cast<int>(i);
    const CalcBox* info = FindCalcBox(k);
    // Only boxes that FindCalcBox knows are redirected or given key handling; the rest keep Qt's
    // default behaviour.
    if (event->type() == QEvent::FocusIn && info && !info->typed) {
        // A box that only shows results sends the focus on to where typing starts.
        const bool factor = k == kQRolling || k == kQWind;
        // The friction-factor boxes send the focus to wind speed, all other result boxes to
        // distance; returning true swallows the focus event.
        c().box[factor ? kQWindSpeed : kQDistance]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (event->type() != QEvent::KeyPress || !info || !info->typed)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Backspace is consumed here, so editing a box one character at a time is not possible.
    if (key == Qt::Key_Backspace) {
        box->clear();  // the whole text at once
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        onTypedKey(k, key);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- showing ---------------------------------------------------------------------------------------

void CalcForm::showValues() {
    // Each known box is refilled from the calculator's values, formatted in the current units.
    for (const CalcBox& b : CalcBoxes())
        c().box[static_cast<size_t>(b.k)]->setText(Q(CalcBoxText(state().v, b.k, s().settings.Units)));
}

void CalcForm::showSigns() {
    // The ticks mirror the signs of the current values, three for the grade and two for the wind;
    // the blockers keep these programmatic changes silent.
    const SignChecks signs = Signs(state().v);
    const bool grade[] = {signs.flat, signs.uphill, signs.downhill};
    for (size_t i = 0; i < 3; ++i) {
        const QSignalBlocker quiet(c().Flatness_check[i]);
        c().Flatness_check[i]->setChecked(grade[i]);
    }
    const bool wind[] = {signs.headwind, signs.tailwind};
    for (size_t i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(c().Headwind_check[i]);
        c().Headwind_check[i]->setChecked(wind[i]);
    }
}

void CalcForm::showFriction() {
    const CalcState& st = state();
    // Each group is set to the calculator's choice; a choice out of range leaves that group's tick
    // as it was.
    Check(c().Bike_Type, st.friction.bike);
    Check(c().Surface, st.friction.surface);
    Check(c().Position, st.friction.position);
    Check(c().Drafting, st.friction.drafting);
    // Options the current choice rules out are greyed but keep their tick state.
    c().Surface[kDirtRough]->setEnabled(st.enabled.dirtRough);
    c().Position[kOnDrops]->setEnabled(st.enabled.onDrops);
    c().Position[kAerobars]->setEnabled(st.enabled.aerobars);
    c().Drafting[kDrafting]->setEnabled(st.enabled.drafting);
    c().Drafting[kFairing]->setEnabled(st.enabled.fairing);
    // The two friction factors are shown in the Ffix format F5.3.
    c().Rolling_Text->setText(Q(Ffix(st.v[kQRolling], "F5.3")));
    c().Wind_Text->setText(Q(Ffix(st.v[kQWind], "F5.3")));
}

void CalcForm::showGears() {
    const GearSelection& g = state().gears;
    for (auto [bar, setting] : {std::make_pair(c().T1_scroll, g.t1), std::make_pair(c().T2_scroll, g.t2)}) {
        // Blocking is needed because setRange and setValue emit valueChanged, which would reach
        // onScroll and recalculate.
        const QSignalBlocker quiet(bar);
        // Qt's bars grow to the right; a bar whose left end is the larger number runs mirrored.
        bar->setRange(std::min(setting.min, setting.max), std::max(setting.min, setting.max));
        // With min 8, max 1 and value 6, the bar shows 8 - 6 + 1 = 3; Gears undoes this for the
        // rear bar.
        bar->setValue(setting.min <= setting.max ? setting.value : setting.min - setting.value + setting.max);
    }
    c().GL[3]->setText(Q(g.gl3));
    c().GL[4]->setText(Q(g.gl4));
    c().GL[5]->setText(Q(g.gl5));
    c().GL[6]->setText(Q(g.gl6));
    c().T1_text->setText(QString::number(g.FrontTeeth()));
    c().T2_text->setText(QString::number(g.RearTeeth()));
    c().D_text->setText(Q(state().diameterText));
}

void CalcForm::readFriction() {
    FrictionChoice& f = state().friction;
    // A group with nothing ticked reads as option 1.
    f.bike = Checked(c().Bike_Type);
    f.surface = Checked(c().Surface);
    f.position = Checked(c().Position);
    f.drafting = Checked(c().Drafting);
}

void CalcForm::showCalculator(bool visible) {
    // The calculator frame and both charts hide or show together; the bike editor uses this to
    // take their place.
    c().Calculations_frame->setVisible(visible);
    c().Chart1->setVisible(visible);
    c().Chart2->setVisible(visible);
}

void CalcForm::showBikeList(int select) {
    // The list is rebuilt from the settings with signals blocked, so clearing and refilling it
    // causes no handler to run.
    const QSignalBlocker quiet(c().Bike_name_list);
    c().Bike_name_list->clear();
    for (const std::string& entry : BikeNameList(s().settings)) c().Bike_name_list->addItem(Q(entry));
    c().Bike_name_list->setCurrentIndex(select);
}
