#pragma once
#include <optional>
#include <string>
#include <vector>

// What the core asks of the desktop: message boxes and prompts, the text editor, the help viewer.
// The Qt back-ends live in platform/; tests give scripted answers.

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// The title message boxes get when the caller names none.
inline const char* const kDefaultTitle = "Routewright";

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // `text` keeps the line separators the caller chose (line feed or carriage return).
    virtual MsgAnswer Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                              const std::string& title) = 0;
    // A single-line prompt; nothing when the user cancels.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) = 0;
    // File-open dialog; nothing when the user cancels.
    virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& directory,
                                                const std::string& filter) = 0;
    // File-save dialog starting at `proposed` (a folder or a file name); the chosen name, or nothing when
    // the user cancels. The desktop's dialog asks before a file is replaced. Stand-ins without a dialog
    // cancel.
    virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& proposed,
                                                const std::string& filter) {
        (void)title, (void)proposed, (void)filter;
        return std::nullopt;
    }
    // File-open dialog taking several files; nothing when the user cancels. Stand-ins without a dialog
    // cancel.
    virtual std::optional<std::vector<std::string>> OpenFiles(const std::string& title,
                                                              const std::string& directory,
                                                              const std::string& filter) {
        (void)title, (void)directory, (void)filter;
        return std::nullopt;
    }
    // Folder choice; nothing when the user cancels. Stand-ins without a dialog cancel.
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& directory) {
        (void)title, (void)directory;
        return std::nullopt;
    }
};

class Editor {
  public:
    virtual ~Editor() = default;
    // Starts the user's text editor on `path` without waiting. False when it could not be started.
    virtual bool Open(const std::string& path) = 0;
};

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens `helpFile` at topic `key`; an empty key opens the index with its search.
    virtual void ShowTopic(const std::string& helpFile, const std::string& key) = 0;
};

struct Platform {
    Dialogs& dialogs;
    Editor& editor;
    HelpViewer& help;
};
