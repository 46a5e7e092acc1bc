#pragma once
#include <QStringList>
#include <string>
#include <vector>

// List lines made by the core (UTF-8) as a list box takes them.
inline QStringList ToQStringList(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}
