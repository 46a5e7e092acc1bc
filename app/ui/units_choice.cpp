// Options > Units: which units the rider reads and types.
#include <QAction>
#include <QLabel>
#include <string>

#include "app/ui/main_window.h"
#include "common/session.h"
#include "common/units.h"

void RW_form::Units_Click(UnitSystem units) {
    Settings& s = session_.settings;
    if (s.Units != units) {
        s.Units = units;
        session_.Settings_Changed = 1;
    }
    showUnitsChoice();
    if (hooks.Units_Changed) hooks.Units_Changed();
}

// The check mark on the chosen system and the unit names of the prediction panel.
void RW_form::showUnitsChoice() {
    const UnitSystem u = session_.settings.Units;
    menus.Units_choice[0]->setChecked(u == UnitSystem::Imperial);
    menus.Units_choice[1]->setChecked(u == UnitSystem::Metric);
    c.Miles_label->setText(UnitWord(u, Measure::Distance));
    c.Climbing_label->setText(UnitWord(u, Measure::Height));
    c.HR_label->setText(QString("Hilly-Ratio  (%1)").arg(UnitWord(u, Measure::HillyRatio)));
    c.AS_label->setText(QString("Average Speed (%1)").arg(UnitWord(u, Measure::Speed)));
}
