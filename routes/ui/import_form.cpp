/*
 * Builds the modal "Import a Route" dialog: a box for pasted route text, a number field, and
 * Import and Cancel buttons. Open runs the dialog with exec until it is accepted or rejected.
 * Import passes the text and the typed number to ImportRoute, which also gets the dialogs, and
 * then acts on the status it returns. Empty text sends the focus to the box, and a number already
 * used clears the field. A refused import or a full table leaves the form as it is. An imported
 * route moves the session to the Chosen step, calls onImported and closes the dialog.
 */
#include "routes/ui/import_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "routes/ui/route_import.h"
#include "routes/ui/route_text_box.h"

Import_Form::Import_Form(Session& session, Platform& platform, QWidget* parent)
    : QDialog(parent), session_(session), platform_(platform) {
    setObjectName("Import_Form");
    setWindowTitle("Import a Route");
    // Open's exec also runs the dialog modally.
    setModal(true);
    Hint = new QLabel(
        "Paste the text for the Imported route into the box below. Enter a new Route Number, or just click "
        "IMPORT to keep the same one.",
        this);
    Hint->setWordWrap(true);
    Import_Box = new QPlainTextEdit(this);
    Import_Box->setObjectName("Import_Box");
    Number_label = new QLabel("Route Number (format ABC123)", this);
    Route_Number = new QLineEdit(this);
    Route_Number->setObjectName("Route_Number");
    Import_button = new QPushButton("Import", this);
    Import_button->setObjectName("Import_button");
    Cancel_button = new QPushButton("Cancel", this);
    Cancel_button->setObjectName("Cancel_button");
    // Enter in the number field presses Import once: no button is the dialog's default.
    for (QPushButton* b : {Import_button, Cancel_button}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Hint, 0, 0, 1, 4);
    grid->addWidget(Import_Box, 1, 0, 1, 4);
    grid->addWidget(Number_label, 2, 0);
    grid->addWidget(Route_Number, 2, 1);
    grid->addWidget(Import_button, 2, 2);
    grid->addWidget(Cancel_button, 2, 3);

    connect(Import_button, &QPushButton::clicked, this, &Import_Form::Import_button_Click);
    connect(Route_Number, &QLineEdit::returnPressed, Import_button, &QPushButton::click);
    // Reject hides the dialog and ends the exec in Open; the pasted text stays.
    connect(Cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

void Import_Form::Open() {
    SetUpRouteTextBox(*Import_Box, session_.settings);
    // Blocks until Import accepts or Cancel rejects.
    exec();
}

void Import_Form::Import_button_Click() {
    const std::string text = Import_Box->toPlainText().toStdString();
    // Passed as typed; an empty field keeps the number given in the text.
    const std::string typed = Route_Number->text().toStdString();
    const ImportResult result = ImportRoute(session_, platform_.dialogs, text, typed);
    switch (result.status) {
        case ImportStatus::EmptyText:
            Import_Box->setFocus();
            break;
        case ImportStatus::NumberUsed:
            Route_Number->clear();
            Route_Number->setFocus();
            break;
        case ImportStatus::Refused:
        // ImportRoute had the dialogs to speak to the rider, so the form just stays open as it is.
        case ImportStatus::TableFull:
            break;
        case ImportStatus::Imported:
            // The imported route is shown next, as a route chosen in the list is.
            session_.Enter(ShowStep::Chosen);
            // The number taken from the text shows in the field, as if typed.
            if (typed.empty())
                Route_Number->setText(
                    QString::fromStdString(TrimRight(session_.routes.At(result.routeIndex).Number)));
            // onImported may be unset; when set, it runs before accept hides the window.
            if (onImported) onImported(result);
            accept();
            break;
    }
}
