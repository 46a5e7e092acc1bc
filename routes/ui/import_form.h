#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ImportResult;
struct Platform;
struct Session;

// "Import a Route": route text pasted into a box is added to the routes under its own number or the
// one typed. Modal; hiding it keeps what it holds for the next opening.
class Import_Form : public QDialog {
    Q_OBJECT
  public:
    Import_Form(Session& session, Platform& platform, QWidget* parent);

    QLabel* Hint = nullptr;
    QPlainTextEdit* Import_Box = nullptr;
    QLabel* Number_label = nullptr;
    QLineEdit* Route_Number = nullptr;
    QPushButton* Import_button = nullptr;
    QPushButton* Cancel_button = nullptr;

    // Called with the imported route's list lines before the window hides.
    std::function<void(const ImportResult&)> onImported;

    // Shows the window modally until it hides.
    void Open();
    void Import_button_Click();

  private:
    Session& session_;
    Platform& platform_;
};
