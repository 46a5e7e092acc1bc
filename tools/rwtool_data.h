#pragma once
#include <optional>
#include <string>

#include "common/platform_api.h"
#include "common/session.h"
#include "routes/tracing.h"

// Without a window messages go to standard error; questions are answered as the tool stands for (No to
// the backup question: the new file only) and not printed; other boxes get their OK.
class ToolDialogs : public Dialogs {
  public:
    MsgAnswer Message(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string&) override;
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class NoEditor : public Editor {
  public:
    bool Open(const std::string&) override { return false; }
};

class NoHelp : public HelpViewer {
  public:
    void ShowTopic(const std::string&, const std::string&) override {}
};

// A session with the tool's stand-ins for the desktop.
struct ToolSession {
    Session session;
    ToolDialogs dialogs;
    NoEditor editor;
    NoHelp help;
    Platform platform{dialogs, editor, help};
};

// Loads a data directory as start-up does: road files, routes file, densification. An error text when
// something cannot be read; a missing routes file is an empty table when `routesMayBeMissing`.
std::optional<std::string> LoadDataDirectory(ToolSession& tool, const std::string& given,
                                             bool routesMayBeMissing);

// Index of the first route in table order whose number is `number`, letter case aside; 0 if none.
int FindRouteNumber(const RouteTable& table, const std::string& number);

// "Route 'NUMBER' is not in the routes file."
std::string RouteNotFoundText(const std::string& number);

// Loads the data directory and traces the first route numbered `number` as the Show option does. An error
// text when the data cannot be read, the route is not there or its trace stops.
std::optional<std::string> LoadAndTraceRoute(ToolSession& tool, const std::string& dir,
                                             const std::string& number, TraceResult& result);
