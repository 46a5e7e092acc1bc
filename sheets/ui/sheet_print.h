#pragma once
#include <optional>
#include <string>

#include "sheets/listing_read.h"

class QPrinter;
struct Session;

// Printing the route sheets and the Big window's plan and profile on a QPrinter through the printer
// canvas, so that paper, PDF files and tests share one drawing.

enum class SheetKind { PlanProfile, ListProfile };

// Pixels of one line-width unit on a printer of `dpi` dots per inch: a unit is 1/240 inch (0.3 pt),
// so a sheet's lines weigh the same on every printer.
double PrinterScaleFor(double dpi);

// Today's date in the system's short form.
std::string TodayShort();

// Sets `printer` to portrait and prints the sheet, ending the document. The reason when nothing could
// be printed: a track of fewer than 3 points, the listing sheet without a listing, or a printer that
// did not take the document.
std::optional<std::string> PrintSheetOn(QPrinter& printer, Session& s, SheetKind kind,
                                        const ListingText* listing);

// Sets `printer` to landscape and prints the Big window's plan (kind 3) or profile (kind 4).
std::optional<std::string> PrintBigViewOn(QPrinter& printer, Session& s, int bigChartKind);
