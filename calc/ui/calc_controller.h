#pragma once

class OptionHost;
class Printers;

// Connects the calculations window to the main window's "Routewright Calculations" menu item and to
// its start-up, which loads the window hidden; its charts print on `printers`.
void AttachCalcController(OptionHost& host, Printers& printers);
