#pragma once
#include <string>

#include "routes/route_text.h"

class Dialogs;

// Imports pasted route text as ImportRouteText does and shows a refusal in its box.
ImportResult ImportRoute(Session& session, Dialogs& dialogs, const std::string& text,
                         const std::string& typedNumber);
