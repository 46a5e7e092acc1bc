/*
 * Creates the calculations form and binds the host's calc-form load hook to its Load and the
 * calculations menu hook to its Open.
 */
#include "calc/ui/calc_controller.h"

#include "calc/ui/calc_form.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"

void AttachCalcController(OptionHost& host, Printers& printers) {
    auto* form = new CalcForm(host, printers);  // owned by the main window
    host.Hooks().Load_Calc_Form = [form] { form->Load(); };
    host.Hooks().Routewright_Calculations = [form] { form->Open(); };
}
