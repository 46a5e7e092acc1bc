/*
 * Builds the non-modal "Export a Route" dialog: a number field, Export and Close buttons, and a
 * text box. Open prepares the box from the session settings and brings the window forward with the
 * focus in the number field. Export upper-cases the typed number, asks ExportBoxText for that
 * route's text from the session's routes, and puts the result in the box. Close only hides the
 * window, so the field and the box keep their contents.
 */
#include "routes/ui/export_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/numtext.h"
#include "common/session.h"
#include "routes/route_text.h"
#include "routes/ui/route_text_box.h"

Export_Form::Export_Form(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("Export_Form");
    setWindowTitle("Export a Route");
    // Not modal: the main window stays usable while this one is open.
    setModal(false);
    Hint = new QLabel(
        "Enter a Route Number and click EXPORT. Then Cut the text from the box below and Paste it in an "
        "email "
        "or other text file.",
        this);
    Hint->setWordWrap(true);
    Number_label = new QLabel("Route Number (format ABC123)", this);
    Route_Number = new QLineEdit(this);
    Route_Number->setObjectName("Route_Number");
    Export_Button = new QPushButton("Export", this);
    Export_Button->setObjectName("Export_Button");
    Close_Button = new QPushButton("Close", this);
    Close_Button->setObjectName("Close_Button");
    Export_Box = new QPlainTextEdit(this);
    Export_Box->setObjectName("Export_Box");
    // Enter in the number field presses Export once: no button is the dialog's default.
    for (QPushButton* b : {Export_Button, Close_Button}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Hint, 0, 0, 1, 4);
    grid->addWidget(Number_label, 1, 0);
    grid->addWidget(Route_Number, 1, 1);
    grid->addWidget(Export_Button, 1, 2);
    grid->addWidget(Close_Button, 1, 3);
    grid->addWidget(Export_Box, 2, 0, 1, 4);

    connect(Export_Button, &QPushButton::clicked, this, &Export_Form::Export_Button_Click);
    // Return in the field clicks Export, so Enter and the button take the same path.
    connect(Route_Number, &QLineEdit::returnPressed, Export_Button, &QPushButton::click);
    connect(Close_Button, &QPushButton::clicked, this, &QDialog::hide);
}

void Export_Form::Open() {
    // Runs on every opening, so a settings change made since the last opening reaches the box.
    SetUpRouteTextBox(*Export_Box, session_.settings);
    show();
    raise();
    activateWindow();
    Route_Number->setFocus();
}

void Export_Form::Export_Button_Click() {
    // Upper-cased, so "abc123" and "ABC123" look up the same route.
    const std::string typed = Upper(Route_Number->text().toStdString());
    // An empty field looks nothing up, and the box keeps what it showed.
    if (typed.empty()) {
        Route_Number->setFocus();
        return;
    }
    const std::string text = ExportBoxText(session_.routes, typed);
    Export_Box->setPlainText(RouteTextForBox(text));
    // Compared before RouteTextForBox alters the text; when the route is not found, the focus goes
    // back to the field for another number.
    if (text == kRouteNotFoundText) Route_Number->setFocus();
}
