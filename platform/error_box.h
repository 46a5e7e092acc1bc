#pragma once
#include <string>

#include "common/error_report.h"
#include "common/problem.h"

class Dialogs;

// Shows the error box (default title, OK) and returns; the caller then returns and the program goes on.
void Report_Error(Dialogs& dialogs, const std::string& procedure, const RwError& error);

// The error box for a problem a core step returned: its text as it stands, default title, OK.
void ShowErrorBox(Dialogs& dialogs, const Problem& problem);
