// The bike list and the bike editor of the calculations window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calc/bikes.h"
#include "calc/calculator.h"
#include "calc/ui/calc_form.h"
#include "calc/ui/calc_window.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/option_host.h"

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Matches the whole text exactly and case-sensitively, so each gear list appears once however many
// bikes share it.
void AddIfMissing(QComboBox* box, const std::string& entry) {
    if (box->findText(Q(entry)) < 0) box->addItem(Q(entry));
}

// A text the list lacks leaves the current selection unchanged.
void SelectText(QComboBox* box, const std::string& entry) {
    const int i = box->findText(Q(entry));
    if (i >= 0) box->setCurrentIndex(i);
}

}  // namespace

// The last entry of the bike list stands for adding a bike while fewer than kMaxBikes exist;
// choosing it opens the editor instead of selecting a bike.
void CalcForm::BikeSelected(int index) {
    CalcState& st = state();
    const bool addEntry = index == static_cast<int>(BikeNameList(s().settings).size()) - 1 &&
                          s().settings.Bike_count < kMaxBikes;
    st.Cur_Bike = index;
    if (addEntry) {
        // Preparing keeps the option and scroll handlers quiet while the editor fills;
        // ShowEditorSlot ends at Waiting.
        setStep(static_cast<int>(CalcStep::Preparing));
        OpenBikeEditor();
        return;
    }
    // A failed selection is reported, but the controls are still redrawn from whatever state
    // SelectBike left.
    if (auto f = SelectBike(st, s().settings, index)) report(f->procedure, f->error.number, f->error.text);
    // Entry 0 has no stored bike, so both road and mountain stay enabled; a stored mountain bike
    // disables road, and any other stored type disables mountain.
    const std::string type = index > 0 ? s().settings.Bikes[static_cast<size_t>(index)].Bike_type : "";
    c().Bike_Type[kBikeRoad]->setEnabled(type != "mountain");
    c().Bike_Type[kBikeMountain]->setEnabled(index == 0 || type == "mountain");
    // Drawn under Showing, so scroll and option signals raised while the controls change do not
    // recalculate.
    setStep(static_cast<int>(CalcStep::Showing));
    showFriction();
    showGears();
    c().box[kQGear]->setText(Q(st.gearText));
    showSigns();
    LoadCharts();
    showValues();
    setStep(static_cast<int>(CalcStep::Waiting));
}

void CalcForm::OpenBikeEditor() {
    showCalculator(false);
    c().Bike_defaults_frame->show();
    {
        // The editor's slot list is rebuilt silently; entry n of it edits Bikes[n + 1].
        const QSignalBlocker quiet(c().Bike_name);
        c().Bike_name->clear();
        int slot = 1;
        for (const std::string& name : EditorSlotNames(s().settings)) {
            c().Bike_name->addItem(Q(name));
            const Bike& b = s().settings.Bikes[static_cast<size_t>(slot++)];
            // Every stored bike's gear lists are added to the cluster lists so ShowEditorSlot can
            // select them.
            AddIfMissing(c().T1_cluster, b.Front_gears);
            AddIfMissing(c().T2_cluster, b.Rear_gears);
        }
        c().Bike_name->setCurrentIndex(0);
    }
    // The bike count is recomputed from the settings each time the editor opens.
    s().settings.Bike_count = CountedBikes(s().settings);
    ShowEditorSlot();
}

void CalcForm::ShowEditorSlot() {
    CalcState& st = state();
    // The editor's index 0 is bike slot 1, so the label reads "Bike # 1".
    st.Cur_Bike = c().Bike_name->currentIndex() + 1;
    const Bike& b = s().settings.Bikes[static_cast<size_t>(st.Cur_Bike)];
    c().Bike_num_label->setText(QString("Bike # %1").arg(st.Cur_Bike));
    const int type = BikeTypeOption(b.Bike_type);
    {
        const QSignalBlocker quiet(c().Bike_type2[static_cast<size_t>(type)]);
        c().Bike_type2[static_cast<size_t>(type)]->setChecked(true);
    }
    c().Bike_weight_text2->setText(Q(EditorWeightText(b.Bike_weight, s().settings.Units)));
    // A tyre size the list lacks (a hand-edited settings file) shows the default tyre.
    const int tire = c().Tire_size->findText(Q(b.Tire_size));
    c().Tire_size->setCurrentIndex(tire >= 0 ? tire : kDefaultTire);
    SelectText(c().T1_cluster, b.Front_gears);
    SelectText(c().T2_cluster, b.Rear_gears);
    GearSelection g;
    // If the stored gears cannot be read, the error is reported and the previous gear selection
    // stays on screen.
    if (auto e = StoredBikeGears(b, g)) {
        report("Change_Sprockets", e->number, e->text);
    } else {
        st.gears = g;
        showGears();
    }
    setStep(static_cast<int>(CalcStep::Waiting));
}

void CalcForm::SaveBike() {
    // SavingBike makes the Bike_name handler in connectEditor ignore the list changes this save
    // makes.
    setStep(static_cast<int>(CalcStep::SavingBike));
    BikeEdit edit;
    edit.name = c().Bike_name->currentText().toStdString();
    // Reads which of options 1 to 4 is ticked; when several are, the highest wins.
    for (int i = 1; i <= 4; ++i)
        if (c().Bike_type2[static_cast<size_t>(i)]->isChecked()) edit.typeOption = i;
    edit.weightText = c().Bike_weight_text2->text().toStdString();
    edit.units = s().settings.Units;
    const int shown = state().Cur_Bike;
    // The stored weight is passed only for a slot within 1..kMaxBikes.
    if (shown >= 1 && shown <= kMaxBikes)
        edit.storedWeight = s().settings.Bikes[static_cast<size_t>(shown)].Bike_weight;
    edit.tire = c().Tire_size->currentIndex();
    edit.front = c().T1_cluster->currentText().toStdString();
    edit.rear = c().T2_cluster->currentText().toStdString();
    // A rejected entry is explained to the rider and nothing is saved; the editor stays open.
    if (auto problem = BikeEditProblem(edit)) {
        host_.platform().dialogs.Message(*problem, MsgButtons::Ok, MsgIcon::Exclamation, "Change Bike Data");
        setStep(static_cast<int>(CalcStep::Waiting));
        return;
    }
    const int slot = state().Cur_Bike;
    // Returns true when the save added a new bike, in which case a free slot is offered next
    // unless the list is now full.
    const bool grew = ::SaveBike(s().settings, s().Settings_Changed, slot, edit);
    {
        const QSignalBlocker quiet(c().Bike_name);
        c().Bike_name->setItemText(slot - 1, Q(edit.name));
        c().Bike_name->setCurrentIndex(slot - 1);
        if (grew && slot < kMaxBikes) c().Bike_name->addItem(kFreeBikeName);
    }
    AddIfMissing(c().T1_cluster, edit.front);
    AddIfMissing(c().T2_cluster, edit.rear);
    SelectText(c().T1_cluster, edit.front);
    SelectText(c().T2_cluster, edit.rear);
    setStep(static_cast<int>(CalcStep::Waiting));
    showBikeList(slot);
    c().Bike_defaults_frame->hide();
    // The calculator reappears only while the option runs; an editor opened during Load stays
    // hidden behind the hidden window.
    if (s().Opt == kOptCalc) showCalculator(true);
    // Shows the saved bike in the calculator, its gears and values included.
    BikeSelected(slot);
}

void CalcForm::CancelBike() {
    // Nothing from the editor's controls has been written to the settings, so closing it discards
    // the edits.
    c().Bike_defaults_frame->hide();
    if (s().Opt == kOptCalc) showCalculator(true);
    // Back to the bike in use before the editor opened: any bike.
    showBikeList(0);
    BikeSelected(0);
}
