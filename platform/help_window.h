#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "common/help_file.h"
#include "common/platform_api.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

// The help viewer: a window over the help file. A key opens its topic; an empty key opens the index,
// whose search box narrows the list to the topics that hold every word typed.
class HelpWindow : public QWidget, public HelpViewer {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowTopic(const std::string& helpFile, const std::string& key) override;

    // What the window shows, for its owner and for tests.
    QLineEdit* searchBox() const { return search_; }
    QListWidget* topicList() const { return list_; }
    QTextBrowser* browser() const { return browser_; }
    // The key of the topic in the browser; empty while the index or a message is shown.
    const std::string& currentKey() const { return currentKey_; }

  protected:
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool load(const std::string& helpFile);
    void showIndex(const std::string& note);
    void showKey(const std::string& key);
    void fillList();
    void followLink(const QUrl& url);

    std::string file_;
    std::vector<HelpTopic> topics_;
    std::string currentKey_;
    QLineEdit* search_;
    QListWidget* list_;
    QLabel* note_;
    QTextBrowser* browser_;
};
