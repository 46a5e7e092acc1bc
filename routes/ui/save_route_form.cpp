/*
 * Builds the non-modal Save Route window: a number field, a title field limited to 80 characters,
 * and Yes, No and Cancel buttons that run the onYes, onNo and onCancel callbacks. Offer fills in
 * the number, clears the title and brings the window forward. Number and Title read the fields
 * back as std::string.
 */
#include "routes/ui/save_route_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kTitleLength = 80;  // characters a stored title keeps
}  // namespace

Save_Route_Form::Save_Route_Form(QWidget* parent) : QDialog(parent) {
    setObjectName("Save_Route_Form");
    setWindowTitle("Save Route");
    setModal(false);
    Number_label = new QLabel("Route Number", this);
    Route_Num_Text = new QLineEdit(this);
    Route_Num_Text->setObjectName("Route_Num_Text");
    // At most six characters of route number can be typed.
    Route_Num_Text->setMaxLength(6);
    Title_label = new QLabel("Title", this);
    Title_Text = new QLineEdit(this);
    Title_Text->setObjectName("Title_Text");
    Title_Text->setMaxLength(kTitleLength);
    // Wide enough for about 60 average characters, fewer than the 80 allowed, so longer titles
    // scroll inside the field.
    Title_Text->setMinimumWidth(Title_Text->fontMetrics().averageCharWidth() * 60);
    Question = new QLabel("Save this route ?", this);
    Yes_button = new QPushButton("Yes", this);
    Yes_button->setObjectName("Yes_button");
    No_button = new QPushButton("No", this);
    No_button->setObjectName("No_button");
    Cancel_button = new QPushButton("Cancel", this);
    Cancel_button->setObjectName("Cancel_button");
    // Enter in the title saves; nothing else is pressed by a stray Enter.
    for (QPushButton* b : {No_button, Cancel_button}) b->setAutoDefault(false);
    Yes_button->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Number_label, 0, 0);
    grid->addWidget(Route_Num_Text, 0, 1);
    grid->addWidget(Title_label, 1, 0);
    grid->addWidget(Title_Text, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Question);
    buttons->addStretch();
    buttons->addWidget(Yes_button);
    buttons->addWidget(No_button);
    buttons->addWidget(Cancel_button);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // Yes leaves the window open and hiding it is up to onYes, whereas No and Cancel hide the
    // window before their callbacks run.
    connect(Yes_button, &QPushButton::clicked, this, [this] {
        if (onYes) onYes();
    });
    connect(No_button, &QPushButton::clicked, this, [this] {
        hide();
        if (onNo) onNo();
    });
    // Cancel goes through reject, so the button, Escape and the close box all hide the window and
    // call onCancel.
    connect(Cancel_button, &QPushButton::clicked, this, &Save_Route_Form::reject);
}

void Save_Route_Form::Offer(const std::string& number) {
    Route_Num_Text->setText(QString::fromStdString(number));
    Title_Text->clear();
    show();
    raise();
    activateWindow();
    Title_Text->setFocus();
}

std::string Save_Route_Form::Number() const {
    return Route_Num_Text->text().toStdString();
}

std::string Save_Route_Form::Title() const {
    return Title_Text->text().toStdString();
}

void Save_Route_Form::reject() {
    hide();
    if (onCancel) onCancel();
}
