#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Session;

// "Export a Route": the text of a stored route, found by its number, in a box to copy from. Not modal;
// hiding it keeps what it shows for the next opening.
class Export_Form : public QDialog {
    Q_OBJECT
  public:
    Export_Form(Session& session, QWidget* parent);

    QLabel* Hint = nullptr;
    QLabel* Number_label = nullptr;
    QLineEdit* Route_Number = nullptr;
    QPushButton* Export_Button = nullptr;
    QPushButton* Close_Button = nullptr;
    QPlainTextEdit* Export_Box = nullptr;

    // Shows the window in front, the focus in Route_Number.
    void Open();
    void Export_Button_Click();

  private:
    Session& session_;
};
