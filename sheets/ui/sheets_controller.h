#pragma once

class Hard_Form;
class OptionHost;
class Printers;

// Connects printing to the windows: the main window's Plot button (while a route is shown: the
// landscape question, then the route sheet window), the route sheet window's loading at start-up, and
// the Big window's Plot button for the plan and the profile. Returns the route sheet window.
Hard_Form& AttachSheetsController(OptionHost& host, Printers& printers);

// The main window's Plot button: false when the rider cancelled the landscape question.
bool Plot_button_Click(OptionHost& host, Hard_Form& form);

// The Big window's Plot button for Big_Chart_Kind 3 (plan) and 4 (profile); other kinds belong to
// the charts that print themselves.
void Big_Plot_Click(OptionHost& host, Printers& printers);
