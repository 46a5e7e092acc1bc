/*
 * Runs the route sheet window: the sheet type, printer, copies and, for the listing sheet, the
 * listing file to make, edit or reuse. The listing file's name lives in Listname_Text.
 * ExistenceTest decides from the file's content which "Make New/Use Existing" and "Edit file/Use
 * as is" options are checked and whether plotting is allowed, and it stores the name in the
 * session for the current route. Edit_File_Now_Click may first write a fresh listing, then opens
 * the editor. Make_Plot_Now_Click prints through PrintSheetOn and always closes the window.
 */
#include "sheets/ui/hard_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"
#include "platform/error_box.h"
#include "platform/printers.h"
#include "sheets/listing_file.h"
#include "sheets/ui/sheet_print.h"

namespace {

constexpr const char* kListingFilter = "Listing files|*.txt;*.lis|All files|*";

QRadioButton* Radio(QWidget* parent, const char* name, const char* text) {
    auto* b = new QRadioButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    return b;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    return b;
}

// Builds a titled group box of two radio buttons stacked vertically and hands them back through
// `options`, so the caller's member array is filled.
QGroupBox* Pair(QWidget* parent, const char* name, const char* title, QRadioButton* (&options)[2],
                const char* const (&texts)[2], const char* const (&names)[2]) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < 2; ++i) {
        options[i] = Radio(box, names[i], texts[i]);
        layout->addWidget(options[i]);
    }
    return box;
}

// Copies typed into the box: its whole-number value, at least 1 and at most 20.
int ClampCopies(const std::string& text) {
    // Val's result is clamped; "!(v >= 1)" also sends a non-number to 1. "3.7" gives 3, "0" gives
    // 1 and "25" gives 20.
    const double v = Val(text);
    if (!(v >= 1)) return 1;
    if (v > 20) return 20;
    return static_cast<int>(v);
}

}  // namespace

Hard_Form::Hard_Form(Session& session, Platform& platform, Printers& printers,
                     std::function<std::string()> title, QWidget* parent)
    : QDialog(parent), session_(session), platform_(platform), printers_(printers), title_(std::move(title)) {
    setObjectName("Hard_Form");
    setWindowTitle("Plotting RouteSheet");
    buildControls();
}

void Hard_Form::buildControls() {
    // Rows of the grid: sheet type, printer, copies, listing name, the two option pairs, the
    // browse and edit buttons, then plot and cancel.
    auto* grid = new QGridLayout(this);
    Hard_Frame1 = Pair(this, "Hard_Frame1", "RouteSheet Type", Hard_Type_Option,
                       {"Plan on Top / Profile on Bottom", "Listing on Left / Profile on Right"},
                       {"Hard_Type_Option0", "Hard_Type_Option1"});
    Hard_Frame2 = Pair(this, "Hard_Frame2", "", List_Age_Option, {"Make New", "Use Existing"},
                       {"List_Age_Option0", "List_Age_Option1"});
    Hard_Frame3 = Pair(this, "Hard_Frame3", "", List_Edit_Option, {"Edit file", "Use as is"},
                       {"List_Edit_Option0", "List_Edit_Option1"});
    Printer_List = new QComboBox(this);
    Printer_List->setObjectName("Printer_List");
    Copies_label = new QLabel("Number of copies", this);
    Copies_text = new QLineEdit(this);
    Copies_text->setObjectName("Copies_text");
    Listname_Text = new QLineEdit(this);
    Listname_Text->setObjectName("Listname_Text");
    List_Browse_button = Button(this, "List_Browse_button", "Browse");
    List_Edit_Button = Button(this, "List_Edit_Button", "Edit File Now");
    Hard_Plot_Button = Button(this, "Hard_Plot_Button", "Make Plot Now");
    Hard_Cancel_Button = Button(this, "Hard_Cancel_Button", "Cancel");

    grid->addWidget(Hard_Frame1, 0, 0, 1, 2);
    grid->addWidget(Printer_List, 1, 0, 1, 2);
    grid->addWidget(Copies_label, 2, 0);
    grid->addWidget(Copies_text, 2, 1);
    grid->addWidget(Listname_Text, 3, 0, 1, 2);
    grid->addWidget(Hard_Frame2, 4, 0);
    grid->addWidget(Hard_Frame3, 4, 1);
    grid->addWidget(List_Browse_button, 5, 0);
    grid->addWidget(List_Edit_Button, 5, 1);
    grid->addWidget(Hard_Plot_Button, 6, 0);
    grid->addWidget(Hard_Cancel_Button, 6, 1);

    // Each radio button passes its index, 0 or 1, to its pair's handler.
    for (int i = 0; i < 2; ++i) {
        connect(Hard_Type_Option[i], &QRadioButton::clicked, this, [this, i] { Hard_Type_Click(i); });
        connect(List_Age_Option[i], &QRadioButton::clicked, this, [this, i] { List_Age_Click(i); });
        connect(List_Edit_Option[i], &QRadioButton::clicked, this, [this, i] { List_Edit_Click(i); });
    }
    // Only a choice made by the rider reaches `printers_` here; Load selects the first printer
    // itself.
    connect(Printer_List, &QComboBox::textActivated, this,
            [this](const QString& name) { printers_.Select(name.toStdString()); });
    // Enter moves on to "Use Existing"; leaving the box tests the name typed.
    connect(Listname_Text, &QLineEdit::returnPressed, this, [this] { List_Age_Option[1]->setFocus(); });
    connect(Listname_Text, &QLineEdit::editingFinished, this, [this] {
        // The name is tested only while the listing controls are shown, that is, for the listing
        // sheet.
        if (Listname_Text->isVisible()) ExistenceTest();
    });
    connect(List_Browse_button, &QPushButton::clicked, this, [this] { Browse_Click(); });
    connect(List_Edit_Button, &QPushButton::clicked, this, [this] { Edit_File_Now_Click(); });
    connect(Hard_Plot_Button, &QPushButton::clicked, this, [this] { Make_Plot_Now_Click(); });
    connect(Hard_Cancel_Button, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Enter in the window presses "Make Plot Now".
    Hard_Plot_Button->setDefault(true);
}

void Hard_Form::setChecked(QRadioButton* button) {
    // The button's signals are blocked, so a state set by code emits nothing; the handlers run
    // only where the code calls them.
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

void Hard_Form::Load() {
    setChecked(Hard_Type_Option[0]);
    showListingControls(false);
    Listname_Text->clear();
    setChecked(List_Age_Option[1]);
    Copies_text->setText(QString::fromStdString(Ffix(1, "I2")));
    // Blocked while the list is rebuilt, so `printers_` is told of the first printer once, below.
    const QSignalBlocker quiet(Printer_List);
    Printer_List->clear();
    for (const std::string& name : printers_.Names()) Printer_List->addItem(QString::fromStdString(name));
    Printer_List->setCurrentIndex(0);
    printers_.Select(Printer_List->currentText().toStdString());
}

void Hard_Form::ShowForRoute() {
    // Every showing starts on the plan sheet, with the listing controls hidden, whatever was
    // chosen last time. exec() blocks until finish() hides the window.
    setChecked(Hard_Type_Option[0]);
    Hard_Type_Click(0);
    exec();
}

void Hard_Form::showListingControls(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{Hard_Frame2, Hard_Frame3, List_Browse_button,
                                                      List_Edit_Button, Listname_Text})
        w->setVisible(show);
}

void Hard_Form::Hard_Type_Click(int index) {
    if (index == 0) {
        showListingControls(false);
        Hard_Plot_Button->setEnabled(true);
        return;
    }
    showListingControls(true);
    // The route's stored or proposed listing name is filled in, and List_Age_Click(1) then tests
    // it, which sets both option pairs and the plot button from whether the file has content.
    const QSignalBlocker quiet(Listname_Text);
    Listname_Text->setText(QString::fromStdString(ListingNameFor(session_, session_.track.Cur_Route)));
    setChecked(List_Age_Option[0]);
    setChecked(List_Age_Option[1]);
    List_Age_Click(1);
}

void Hard_Form::setExists(bool exists) {
    // An existing file means "Use Existing" and "Use as is", with plotting allowed and the focus
    // on plot. A missing one means "Make New" and "Edit file", with plotting refused and the focus
    // on the edit button.
    setChecked(exists ? List_Age_Option[1] : List_Age_Option[0]);
    setChecked(exists ? List_Edit_Option[1] : List_Edit_Option[0]);
    Hard_Plot_Button->setEnabled(exists);
    (exists ? Hard_Plot_Button : List_Edit_Button)->setFocus();
}

bool Hard_Form::ExistenceTest() {
    // Names are matched without regard to case, as every stored path is.
    const std::string name = ResolvePath(Listname_Text->text().toStdString());
    // An empty name reads nothing. A file holding only blanks counts as missing, like an
    // unreadable one.
    const auto bytes = name.empty() ? std::nullopt : ReadWholeFile(name);
    const bool exists = bytes && !Trim(*bytes).empty();
    const int r = session_.track.Cur_Route;
    // Only a name that passed is stored, and only for routes 1 to kMaxRoutes; ListingNameFor then
    // returns it for this route.
    if (exists && r >= 1 && r <= kMaxRoutes) session_.sheets.Listing_Name[static_cast<size_t>(r)] = name;
    setExists(exists);
    return exists;
}

void Hard_Form::List_Age_Click(int index) {
    if (index == 0)
        setExists(false);
    else
        ExistenceTest();
}

void Hard_Form::List_Edit_Click(int index) {
    // Plotting is allowed only with "Use as is" checked.
    Hard_Plot_Button->setEnabled(index == 1);
    (index == 1 ? Hard_Plot_Button : List_Edit_Button)->setFocus();
}

void Hard_Form::Browse_Click() {
    // Cancel leaves the name as it was: the rider may only have wanted to look.
    const auto chosen = platform_.dialogs.OpenFile("Listing file", session_.ListingPath(""), kListingFilter);
    // A null or empty choice is treated like Cancel.
    if (!chosen || chosen->empty()) return;
    Listname_Text->setText(QString::fromStdString(*chosen));
    ExistenceTest();
}

void Hard_Form::Edit_File_Now_Click() {
    setChecked(List_Edit_Option[0]);
    const std::string name = ResolvePath(Listname_Text->text().toStdString());
    if (name.empty()) return;
    // With "Make New" the listing is written first, titled from the main window's title box when a
    // callback was given. A failed write is reported and the editor is not opened.
    if (List_Age_Option[0]->isChecked()) {
        const Outcome written =
            WriteListingFile(session_, title_ ? title_() : TrimRight(session_.track.Title_Text), name);
        if (!written.ok()) {
            Report_Error(platform_.dialogs, "List_Edit_Button_Click",
                         rw_errors::PathAccess(written.problem().text));
            return;
        }
    }
    // The route's listing name changes below, so the session's routes are flagged as changed.
    session_.Routes_Changed = 1;
    const int r = session_.track.Cur_Route;
    if (r >= 1 && r <= kMaxRoutes) session_.sheets.Listing_Name[static_cast<size_t>(r)] = name;
    if (!platform_.editor.Open(name))
        platform_.dialogs.Message("The text editor could not be started on\n" + name, MsgButtons::Ok,
                                  MsgIcon::Exclamation, kDefaultTitle);
    // After the editor is started, the window is set to use the file as it is: the name is tested
    // again and plotting is allowed.
    setChecked(List_Age_Option[1]);
    List_Age_Click(1);
    List_Edit_Click(1);
}

bool Hard_Form::printSheet(bool listingSheet, const ListingText* listing) {
    // The procedure name labels any error report from this sheet.
    const char* procedure = listingSheet ? "Hard_List_Profile" : "Hard_Plan_Profile";
    auto job = printers_.Begin(TrimRight(session_.track.Title_Text), QPageLayout::Portrait);
    // A null job ends printing quietly.
    if (!job) return false;
    job->printer->setCopyCount(ClampCopies(Copies_text->text().toStdString()));
    const auto error = PrintSheetOn(*job->printer, session_,
                                    listingSheet ? SheetKind::ListProfile : SheetKind::PlanProfile, listing);
    if (error) {
        // 482 is the error number reported for any failure PrintSheetOn returns; the job is
        // finished only after a successful print.
        Report_Error(platform_.dialogs, procedure, {482, "Printer error: " + *error});
        return false;
    }
    printers_.Finish(*job);
    return true;
}

bool Hard_Form::printListingSheet() {
    // The listing printed is the name stored for the route, or the proposed one, not the text in
    // the box.
    const std::string name = ListingNameFor(session_, session_.track.Cur_Route);
    const auto listing = ReadListingFile(name);
    if (!listing.ok()) {
        Report_Error(platform_.dialogs, "Hard_List_Profile", {53, listing.problem().text});
        return false;
    }
    // Notes do not stop printing by themselves: the rider sees all of them and prints only on OK.
    if (!listing.value().notes.empty()) {
        std::string text = "The listing file " + name + " looks odd:";
        for (const std::string& note : listing.value().notes) text += "\n" + note;
        if (platform_.dialogs.Message(text + "\nPrint it as it is?", MsgButtons::OkCancel, MsgIcon::Question,
                                      kDefaultTitle) != MsgAnswer::Ok)
            return false;
    }
    return printSheet(true, &listing.value());
}

void Hard_Form::Make_Plot_Now_Click() {
    const int copies = ClampCopies(Copies_text->text().toStdString());
    // The box shows the clamped count, so the rider sees how many copies were asked for.
    Copies_text->setText(QString::fromStdString(Ffix(copies, "I2")));
    if (session_.track.Track_Npts < 3) {
        platform_.dialogs.Message("The route has too few points to print.", MsgButtons::Ok,
                                  MsgIcon::Information, kDefaultTitle);
    } else if (Hard_Type_Option[1]->isChecked()) {
        printListingSheet();
    } else {
        printSheet(false, nullptr);
    }
    // Reached after every branch: the window closes even when printing failed or was cancelled.
    finish();
}

void Hard_Form::Cancel_Click() {
    finish();
}

void Hard_Form::finish() {
    // In the show option the session goes back to its waiting step before the window hides and the
    // main window takes the focus.
    if (session_.Opt == kOptShow) session_.Enter(ShowStep::Waiting);
    Listname_Text->clear();
    hide();
    if (parentWidget()) parentWidget()->activateWindow();
}
