#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ridelog/ui/ridelog_pages.h"

class Printers;
struct Platform;
struct Session;

// Printing the ride log: the listing, the empty rides form and the large charts.

// The menu commands and the Big window's Plot for kinds 5..7, on the chosen printer. The two upright
// pages first ask to turn a landscape printer to portrait: Yes turns it, No prints as it stands, Cancel
// prints nothing.
void Print_Listing(Session& s, Platform& platform, Printers& printers, const std::vector<std::string>& lines);
void Print_Rides_Form(Session& s, Platform& platform, Printers& printers);
void Print_Log(Session& s, Platform& platform, Printers& printers, const std::vector<std::string>& lines);
