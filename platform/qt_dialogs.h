#pragma once
#include <QString>

#include "common/platform_api.h"

class QWidget;

// Message boxes, prompts and file selection as Qt dialogs, modal over `parent`.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    MsgAnswer Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                      const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> OpenFile(const std::string& title, const std::string& directory,
                                        const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& title, const std::string& proposed,
                                        const std::string& filter) override;
    std::optional<std::vector<std::string>> OpenFiles(const std::string& title, const std::string& directory,
                                                      const std::string& filter) override;
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& directory) override;

  private:
    QWidget* parent_;
};

// A message text as the box shows it: carriage returns, line feeds and CR LF pairs all become one line
// break.
QString MessageBoxText(const std::string& text);

// A filter in the "Description|*.ext|Other|*.a;*.b" form as the file dialog takes it
// ("Description (*.ext);;Other (*.a *.b)"). A filter without "|" is passed on unchanged.
QString FileDialogFilter(const std::string& filter);
