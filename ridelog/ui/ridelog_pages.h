#pragma once
#include <optional>
#include <string>
#include <vector>

class QPrinter;
struct Session;

// The ride log's printed pages on a started QPrinter, shared by the window's Print menu, the Big
// window's Plot and rwtool, so paper and PDF files come from one drawing. Each ends the document and
// gives the reason when the printer did not take it.

// The listed rides (the list's lines, in list order) under the log's title.
std::optional<std::string> PrintListingOn(QPrinter& printer, Session& s,
                                          const std::vector<std::string>& lines);
std::optional<std::string> PrintRidesFormOn(QPrinter& printer, Session& s);
// Chart Big_Chart_Kind - 4 on a landscape page.
std::optional<std::string> PrintLogOn(QPrinter& printer, Session& s, const std::vector<std::string>& lines,
                                      int bigChartKind);
