#pragma once
#include <functional>
#include <string>

#include "common/platform_api.h"

// The user's text editor: the program named by RW_EDITOR, else VISUAL, else xdg-open. It is started
// detached with the file path as its one argument, never through a shell, so no character of the path
// can be taken as a command.
class QtEditor : public Editor {
  public:
    using EnvLookup = std::function<std::string(const char*)>;

    QtEditor();  // reads the process environment
    explicit QtEditor(EnvLookup env) : env_(std::move(env)) {}

    bool Open(const std::string& path) override;

    // The program Open starts.
    std::string Program() const;

  private:
    EnvLookup env_;
};
