#include "common/error_report.h"

#include "common/numtext.h"
#include "common/platform_api.h"

std::string ErrorReportText(const std::string& procedure, const RwError& error) {
    return "Fatal Error #" + Str(error.number) + "\r" + error.text + "\r" + "Exiting Subroutine <" +
           procedure + ">" + "\r" + "You might consider saving your file.";
}

void Report_Error(Dialogs& dialogs, const std::string& procedure, const RwError& error) {
    dialogs.Message(ErrorReportText(procedure, error), MsgButtons::Ok, MsgIcon::None, kDefaultTitle);
}
