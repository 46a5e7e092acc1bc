#pragma once
#include <QString>
#include <string>

class QPlainTextEdit;
struct Settings;

// The boxes that hold route text: the settings' fixed-pitch screen font, no wrapping, room for a full
// title line (80 characters) and a few more.
void SetUpRouteTextBox(QPlainTextEdit& box, const Settings& settings);

// Route text as a box shows it: line feeds only (the box would show a carriage return as a second break).
QString RouteTextForBox(const std::string& text);
