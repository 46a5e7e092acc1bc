#pragma once

class OptionHost;

// Connects the calculations window to the main window's "Routewright Calculations" menu item and to
// its start-up, which loads the window hidden.
void AttachCalcController(OptionHost& host);
