// Signals, fonts, layout and menus of the calculations window.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "calc/ui/calc_form.h"
#include "calc/ui/calc_layout.h"
#include "calc/ui/calc_window.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/option_host.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"

namespace {

// Indexed by caption label 1 to 16, entry 0 is unused and entry 8 is a blank caption; both tables
// must keep the same 17 entries in the same order, since showCaptions reads indices 1 to 16.
const char* const kCaptions[] = {"",
                                 "Wind Speed (mph)",
                                 "Bike Weight (lbs)",
                                 "Rider Weight (lbs)",
                                 "Power/Wt.Ratio",
                                 "Distance (miles)",
                                 "Climbing (feet)",
                                 "Gradient (%)",
                                 "",
                                 "Power  (lb-mph)",
                                 "Speed  (mph)",
                                 "Time (minutes)",
                                 "Weight Load (lbs)",
                                 "Rolling Load (lbs)",
                                 "Wind Load (lbs)",
                                 "Total  Load (lbs)",
                                 "Work  (lb-miles)"};
// The same in metric; loads read as the weight they equal.
const char* const kMetricCaptions[] = {"",
                                       "Wind Speed (km/h)",
                                       "Bike Weight (kg)",
                                       "Rider Weight (kg)",
                                       "Power/Wt.Ratio",
                                       "Distance (km)",
                                       "Climbing (metres)",
                                       "Gradient (%)",
                                       "",
                                       "Power  (watts)",
                                       "Speed  (km/h)",
                                       "Time (minutes)",
                                       "Weight Load (kg)",
                                       "Rolling Load (kg)",
                                       "Wind Load (kg)",
                                       "Total  Load (kg)",
                                       "Work  (kJ)"};

template <size_t N>
void OnChosen(CalcForm* form, const std::array<QRadioButton*, N>& options, void (CalcForm::*handler)()) {
    // Only options 1 to N-1 are connected, and only the switching-on edge calls the handler, so
    // moving the tick between two options runs it once.
    for (size_t i = 1; i < N; ++i)
        QObject::connect(options[i], &QRadioButton::toggled, form, [form, handler](bool on) {
            if (on) (form->*handler)();
        });
}

}  // namespace

void CalcForm::connectControls() {
    CalcControls& k = c();
    for (auto* group : {&k.Bike_Type, &k.Surface}) OnChosen(this, *group, &CalcForm::onOption);
    for (auto* group : {&k.Position, &k.Drafting}) OnChosen(this, *group, &CalcForm::onOption);
    // Each check box passes its group and index to onCheck: 0 flatness, 1 headwind, 2 power.
    // clicked comes only from the rider, so programmatic ticks never reach it.
    for (int i = 0; i < 3; ++i)
        connect(k.Flatness_check[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { onCheck(0, i); });
    for (int i = 0; i < 2; ++i) {
        connect(k.Headwind_check[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { onCheck(1, i); });
        connect(k.Power_Check[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { onCheck(2, i); });
    }
    // valueChanged also fires on programmatic changes, which is why showGears blocks these bars.
    for (QScrollBar* bar : {k.T1_scroll, k.T2_scroll})
        connect(bar, &QScrollBar::valueChanged, this, [this] { onScroll(); });
    // activated fires only on the rider's choice, so showBikeList's own selection does not call
    // BikeSelected.
    connect(k.Bike_name_list, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { BikeSelected(i); });
    // Typed-key and focus handling for the value boxes runs through eventFilter; empty slots get
    // no filter.
    for (QLineEdit* box : k.box)
        if (box) box->installEventFilter(this);
    k.inner->installEventFilter(this);  // a resized window lays itself out again
    connect(k.Menu_End_Option, &QAction::triggered, this, [this] { EndOption(); });
    for (int i = 1; i <= 3; ++i)
        connect(k.Character_Size[static_cast<size_t>(i)], &QAction::triggered, this,
                [this, i] { CharacterSize(i); });
    // Both help items open the help file in the session's data path at their own topic.
    const auto help = [this](const char* key) {
        host_.platform().help.ShowTopic(s().DataPath("rw3_help.hlp"), key);
    };
    connect(k.Menu_Help_on_Calculations, &QAction::triggered, this, [help] { help("Calculations"); });
    connect(k.Menu_Help_Contents, &QAction::triggered, this, [help] { help("Contents"); });
}

void CalcForm::showCaptions() {
    const bool metric = s().settings.Units == UnitSystem::Metric;
    for (size_t i = 1; i <= 16; ++i) c().CL[i]->setText(metric ? kMetricCaptions[i] : kCaptions[i]);
    // The bike-editor weight caption follows the units too.
    c().SB[4]->setText(metric ? "Bike Weight (kg)" : "Bike Weight (lbs)");
}

void CalcForm::connectEditor() {
    CalcControls& k = c();
    connect(k.Bike_name, qOverload<int>(&QComboBox::activated), this, [this] {
        // Slot changes are ignored while preparing and during a save, which edits this list
        // itself.
        if (step() > static_cast<int>(CalcStep::Preparing) &&
            step() != static_cast<int>(CalcStep::SavingBike))
            ShowEditorSlot();
    });
    connect(k.Save_button, &QPushButton::clicked, this, [this] {
        if (step() > static_cast<int>(CalcStep::Preparing)) SaveBike();
    });
    connect(k.Cancel_button, &QPushButton::clicked, this, [this] {
        if (step() > static_cast<int>(CalcStep::Preparing)) CancelBike();
    });
}

// The chosen character size for this window only: it is not stored in the settings.
void CalcForm::CharacterSize(int size) {
    // Index 0 repeats the first size, so the clamped choice 1 to 3 selects directly.
    const Settings& st = s().settings;
    const float sizes1[] = {st.Size1S, st.Size1S, st.Size1M, st.Size1L};
    const float sizes2[] = {st.Size2S, st.Size2S, st.Size2M, st.Size2L};
    const size_t i = (size >= 1 && size <= 3) ? static_cast<size_t>(size) : 1;
    // While maximized the choice is refused and the size in use stays charSize_.
    const bool refused = window_->isMaximized();
    if (!refused) charSize_ = i;
    // The menu ticks the size in use, also after a refused choice toggled its own item.
    for (size_t k = 1; k <= 3; ++k) c().Character_Size[k]->setChecked(k == charSize_);
    if (refused) {
        host_.platform().dialogs.Message("A window size cannot be changed while it is maximized.",
                                         MsgButtons::Ok, MsgIcon::Exclamation, "Routewright Program");
        return;
    }
    size1_ = sizes1[i];
    size2_ = sizes2[i];
    const CharCell cell = MeasureCharCell(st.Font2_name, size2_, *window_);
    // The cell is measured in twips and converted to pixels: 120 twips wide at 15 twips per pixel
    // gives w_ = 8.
    w_ = cell.width / TwipsPerPixelX(*window_);
    h_ = cell.height / TwipsPerPixelY(*window_);
    fonts();
    layOut();
}

void CalcForm::fonts() {
    // The window and its labels take the first font; boxes and lists take the second, the one the
    // cell was measured in, so the layout fits them.
    const QFont unequal = FontOf(s().settings.Font1_name, size1_);
    const QFont equal = FontOf(s().settings.Font2_name, size2_);
    window_->setFont(unequal);
    for (QLineEdit* box : window_->findChildren<QLineEdit*>()) box->setFont(equal);
    for (QComboBox* box : window_->findChildren<QComboBox*>()) box->setFont(equal);
}

void CalcForm::layOut() {
    // The screen's top left corner and its full size.
    if (QScreen* screen = window_->screen()) window_->setGeometry(screen->availableGeometry());
    window_->ensurePolished();
    // A window that was never shown has not placed its central widget yet: the inner area is the
    // window below its menu bar.
    QSize inner = window_->size();
    inner.rheight() -= window_->menuBar()->sizeHint().height();
    placeControls(inner);
}

void CalcForm::placeControls(QSize inner) {
    // Until CharacterSize has measured a cell, resize events place nothing.
    if (w_ <= 0 || h_ <= 0) return;  // not measured yet
    LayOutCalcWindow(c(), w_, h_, inner);
    // Moved or resized controls invalidate both charts, which are then redrawn.
    state().Chart1_Valid = state().Chart2_Valid = false;
    LoadCharts();
}
