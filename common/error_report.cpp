#include "common/error_report.h"

#include "common/numtext.h"

std::string ErrorReportText(const std::string& procedure, const RwError& error) {
    return "Fatal Error #" + Str(error.number) + "\r" + error.text + "\r" + "Exiting Subroutine <" +
           procedure + ">" + "\r" + "You might consider saving your file.";
}

Problem ErrorProblem(const std::string& procedure, const RwError& error, const std::string& file) {
    return Problem{file, 0, ErrorReportText(procedure, error)};
}
