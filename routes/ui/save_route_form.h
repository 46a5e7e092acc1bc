#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// "Save Route": the number and title of a route just built, with Yes (save it), No (drop it) and Cancel
// (go on building). Not modal: the route stays in view behind it.
class Save_Route_Form : public QDialog {
    Q_OBJECT
  public:
    explicit Save_Route_Form(QWidget* parent);

    QLabel* Number_label = nullptr;
    QLineEdit* Route_Num_Text = nullptr;
    QLabel* Title_label = nullptr;
    QLineEdit* Title_Text = nullptr;
    QLabel* Question = nullptr;
    QPushButton* Yes_button = nullptr;
    QPushButton* No_button = nullptr;
    QPushButton* Cancel_button = nullptr;

    std::function<void()> onYes;
    std::function<void()> onNo;
    std::function<void()> onCancel;

    // Shows the window with the proposed number and an empty title, the title field focused.
    void Offer(const std::string& number);
    std::string Number() const;
    std::string Title() const;

  protected:
    void reject() override;  // Escape and the window's close box act as Cancel
};
