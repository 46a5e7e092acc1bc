#pragma once
#include <optional>
#include <string>

class QPrinter;
struct CalcState;
struct Settings;

// Sets `printer` to landscape and prints calculation chart 1 or 2 across the page as the Big window
// shows it, in the printer font, ending the document. The reason when nothing could be printed.
std::optional<std::string> PrintChartOn(QPrinter& printer, const Settings& settings, const CalcState& st,
                                        int chart);
