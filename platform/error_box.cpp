/*
 * Shows error boxes through Dialogs; Report_Error first turns a procedure's RwError into a
 * Problem.
 */
#include "platform/error_box.h"

#include "common/platform_api.h"

void Report_Error(Dialogs& dialogs, const std::string& procedure, const RwError& error) {
    ShowErrorBox(dialogs, ErrorProblem(procedure, error));
}

void ShowErrorBox(Dialogs& dialogs, const Problem& problem) {
    dialogs.Message(problem.text, MsgButtons::Ok, MsgIcon::None, kDefaultTitle);
}
