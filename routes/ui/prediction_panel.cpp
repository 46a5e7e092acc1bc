#include "routes/ui/prediction_panel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "routes/predictions.h"

PredictionPanel::PredictionPanel(OptionHost& host) : QObject(host.HostWindow()), host_(host) {
    MainControls& c = host.Controls();
    // The scroll bars take the keys once a click on a result box sends the focus to them.
    // They set values, not a view: Right and the wheel turned up raise the value.
    for (QScrollBar* bar : {c.Pace_scroll, c.RF_scroll}) {
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setInvertedControls(false);
    }
    connect(c.Pace_scroll, &QScrollBar::valueChanged, this, &PredictionPanel::paceChanged);
    connect(c.RF_scroll, &QScrollBar::valueChanged, this, &PredictionPanel::ridingFactorChanged);
    connect(c.Miles_text, &QLineEdit::returnPressed, this, &PredictionPanel::Run);
    connect(c.Climbing_text, &QLineEdit::returnPressed, this, &PredictionPanel::Run);
    for (QLineEdit* box : {c.Pace_Text, c.RF_Text, c.HR_text, c.AS_text, c.RT_text, c.TT_text})
        box->installEventFilter(this);
    host.Hooks().Stretch_Time = [&c](double miles, double feet) {
        return StretchTimeText(miles, feet, c.Pace_scroll->value(), c.RF_scroll->value());
    };
}

void PredictionPanel::Run() {
    MainControls& c = host_.Controls();
    PredictionInputs in;
    in.milesText = c.Miles_text->text().toStdString();
    in.climbingText = c.Climbing_text->text().toStdString();
    in.pace = c.Pace_scroll->value();
    in.rfPosition = c.RF_scroll->value();
    in.units = host_.session().settings.Units;
    // Boxes filled in other units (before any was shown in the units read from the settings) have no
    // stored figure to stand for.
    if (units_ == in.units) {
        in.filledMilesText = filledMilesText_;
        in.filledClimbingText = filledClimbingText_;
        in.filledMiles = filledMiles_;
        in.filledFeet = filledFeet_;
    }
    // Without a time the boxes keep what they showed, and the box says why.
    const Prediction prediction = Predict(in);
    if (!prediction.message.empty())
        host_.platform().dialogs.Message(prediction.message, MsgButtons::Ok, MsgIcon::Exclamation,
                                         "Predictions");
    if (prediction.status != PredictionStatus::Computed) return;
    const PredictionOutputs& out = prediction.outputs;
    c.HR_text->setText(QString::fromStdString(out.hillyRatio));
    c.AS_text->setText(QString::fromStdString(out.averageSpeed));
    c.RT_text->setText(QString::fromStdString(out.ridingTime));
    c.TT_text->setText(QString::fromStdString(out.totalTime));
}

void PredictionPanel::Show(const std::string& milesText, const std::string& climbingText) {
    fill(Val(milesText), Val(climbingText));
    // In miles and feet the boxes hold the texts as given.
    if (units_ == UnitSystem::Imperial) {
        filledMilesText_ = milesText;
        filledClimbingText_ = climbingText;
        MainControls& c = host_.Controls();
        c.Miles_text->setText(QString::fromStdString(milesText));
        c.Climbing_text->setText(QString::fromStdString(climbingText));
    }
    host_.Controls().Predictions_frame->show();
    Run();
}

void PredictionPanel::fill(double miles, double feet) {
    MainControls& c = host_.Controls();
    units_ = host_.session().settings.Units;
    filledMiles_ = miles;
    filledFeet_ = feet;
    filledMilesText_ = ShownFitted(units_, Measure::Distance, miles, "F6.2");
    filledClimbingText_ = ShownFixed(units_, Measure::Height, feet, "F7.0");
    c.Miles_text->setText(QString::fromStdString(filledMilesText_));
    c.Climbing_text->setText(QString::fromStdString(filledClimbingText_));
}

void PredictionPanel::UnitsChanged() {
    MainControls& c = host_.Controls();
    const std::string miles = c.Miles_text->text().toStdString();
    const std::string climbing = c.Climbing_text->text().toStdString();
    // Empty boxes stay empty: there is no figure to convert.
    if (Trim(miles).empty() && Trim(climbing).empty()) {
        units_ = host_.session().settings.Units;
        return;
    }
    fill(StoredFromBox(units_, Measure::Distance, filledMiles_, filledMilesText_, miles),
         StoredFromBox(units_, Measure::Height, filledFeet_, filledClimbingText_, climbing));
    if (!c.Predictions_frame->isHidden()) Run();
}

void PredictionPanel::paceChanged(int pace) {
    host_.Controls().Pace_Text->setText(QString::fromStdString(PaceCode(pace)));
    Run();
}

void PredictionPanel::ridingFactorChanged(int position) {
    host_.Controls().RF_Text->setText(QString::fromStdString(RidingFactorText(position)));
    Run();
}

// The result boxes are not for typing: a click hands the focus to the scroll bar that sets them.
bool PredictionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        MainControls& c = host_.Controls();
        (watched == c.RF_Text ? c.RF_scroll : c.Pace_scroll)->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
