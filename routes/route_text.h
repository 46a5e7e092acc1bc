#pragma once
#include <string>
#include <vector>

#include "common/problem.h"
#include "common/route_model.h"

struct Session;

constexpr const char* kRouteNotFoundText = "Route not found. Try again...";

// The route as text for exchange: title line, number line, the entries "I5" 16 to a line. Lines are
// separated by CR LF; a full line of 16 entries ends with a line break, a last shorter line does not.
std::string RouteExportText(const Route& route);

// The first route in table order whose upper-cased number equals the upper-cased `typed`; 0 if none.
int FindRouteForExport(const RouteTable& table, const std::string& typed);

// What the Export button puts into the box: the route text, or "Route not found. Try again...".
std::string ExportBoxText(const RouteTable& table, const std::string& typed);

// Route text read back: the route (number as in the text, not upper-cased) or why it cannot be read.
Result<Route> ParseRouteText(const std::string& text);

enum class ImportStatus {
    EmptyText,   // nothing pasted: the window focuses the text box
    Refused,     // the text cannot be read as a route; nothing changed
    NumberUsed,  // the number is taken: the window empties and focuses the number field
    TableFull,   // 1500 routes already
    Imported,
};

struct ImportResult {
    ImportStatus status = ImportStatus::EmptyText;
    int routeIndex = 0;                  // the appended route (1-based)
    std::vector<std::string> listLines;  // Route_list: header with total 1 and the new route's line
    std::string message;                 // why the route was not imported, as the window shows it
};

// Imports pasted route text under the number typed (the text's own number when `typedNumber` is empty):
// appends the route, lists it alone (Route_Order(1) = it) and marks the routes as changed; the window
// then starts the Show option at its tracing step. A refusal says why in `message`.
ImportResult ImportRouteText(Session& session, const std::string& text, const std::string& typedNumber);

// Why a typed route number holding a control character is refused.
std::string ControlCharacterNumberText();

// "Too many routes. Max =  1500" preceded by the advice line, as route creation shows it.
std::string TooManyRoutesText();
