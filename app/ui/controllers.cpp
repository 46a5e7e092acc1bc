#include "app/ui/controllers.h"

#include "app/ui/main_window.h"
#include "calc/ui/calc_controller.h"
#include "ridelog/ui/ridelog_controller.h"
#include "routes/ui/routes_controllers.h"
#include "sheets/ui/sheets_controller.h"
#include "views/ui/views_controller.h"

// Each part of the program adds one line here that attaches its controller to the window.
void AttachControllers(RW_form& form) {
    AttachRoutesControllers(form);
    AttachViewsController(form);
    AttachRideLogController(form, form.printers());
    AttachCalcController(form, form.printers());
    AttachSheetsController(form, form.printers());
}
