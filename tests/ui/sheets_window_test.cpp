// The route sheet window: its controls and rules, the listing file, printing to the "PDF file" printer,
// the main window's Plot button and the Big window's Plot button.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include "common/numtext.h"
#include "sheets/listing_file.h"
#include "sheets/ui/hard_form.h"
#include "sheets/ui/sheets_controller.h"
#include "views/ui/big_window.h"
#include "views_window_fixture.h"

namespace {

// Runs pdftotext with "-" so the text comes on standard output. If the process has not finished
// within 20 seconds, including when it cannot be started, the result is an empty string, and the
// tests' text searches then fail.
std::string PdfText(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(path), "-"});
    if (!p.waitForFinished(20000)) return "";
    return p.readAllStandardOutput().toStdString();
}

std::vector<std::string> PdfsIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".pdf") out.push_back(e.path().string());
    return out;
}

class SheetsWindowTest : public ViewsWindowTest {
  protected:
    // The title box is filled with the route's own title, trimmed on the right. Listings and
    // printouts take their title from this box, and the tests compare against it.
    void SetUp() override {
        ViewsWindowTest::SetUp();
        form->c.Title_box->setText(QString::fromStdString(TrimRight(session.track.Title_Text)));
    }
    // Looks the sheet window up by its object name among the main form's children.
    Hard_Form& sheet() {
        auto* f = form->findChild<Hard_Form*>("Hard_Form");
        EXPECT_NE(f, nullptr);
        return *f;
    }
    std::string number() const { return session.routes.At(session.track.Cur_Route).Number; }
    // The listing a new route is offered: home folder, LISTINGS, then the route number with
    // ".txt".
    std::string listingPath() const { return home.str() + "LISTINGS/" + number() + ".txt"; }
    std::string title() const { return form->c.Title_box->text().toStdString(); }
    // The second type option is the listing-and-profile sheet.
    void chooseListing() { sheet().Hard_Type_Option[1]->click(); }
};

}  // namespace

// Opened afresh, the sheet shows the plan sheet, "Use Existing" and one copy. The copy count is
// right-aligned in two columns, hence " 1". The fake platform offers a single printer.
TEST_F(SheetsWindowTest, LoadsWithThePlanSheetOneCopyAndThePrinters) {
    Hard_Form& f = sheet();
    EXPECT_EQ(f.windowTitle(), "Plotting RouteSheet");
    EXPECT_EQ(f.Hard_Frame1->title(), "RouteSheet Type");
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {f.Hard_Type_Option[0], "Plan on Top / Profile on Bottom"},
        {f.Hard_Type_Option[1], "Listing on Left / Profile on Right"},
        {f.List_Age_Option[0], "Make New"},
        {f.List_Age_Option[1], "Use Existing"},
        {f.List_Edit_Option[0], "Edit file"},
        {f.List_Edit_Option[1], "Use as is"},
        {f.List_Browse_button, "Browse"},
        {f.List_Edit_Button, "Edit File Now"},
        {f.Hard_Plot_Button, "Make Plot Now"},
        {f.Hard_Cancel_Button, "Cancel"},
    };
    for (const auto& [button, text] : captions) EXPECT_EQ(button->text().toStdString(), text);
    EXPECT_EQ(f.Copies_label->text(), "Number of copies");
    EXPECT_TRUE(f.Hard_Type_Option[0]->isChecked());
    EXPECT_TRUE(f.List_Age_Option[1]->isChecked());
    EXPECT_EQ(f.Copies_text->text(), " 1");
    ASSERT_EQ(f.Printer_List->count(), 1);
    EXPECT_EQ(f.Printer_List->itemText(0), "PDF file");
    EXPECT_EQ(printers->Current(), "PDF file");
}

// Orientation 1 is portrait and 2 is landscape. Portrait opens the window without asking. In
// landscape, Yes switches to portrait and opens, No opens still in landscape, and Cancel leaves it
// in landscape without opening.
TEST_F(SheetsWindowTest, PlotButtonAsksAboutLandscapeAndOpensTheWindow) {
    struct Case {
        const char* name;
        int orientation;
        std::optional<MsgAnswer> answer;
        bool opens;
        int orientationAfter;
    };
    const Case cases[] = {{"portrait", 1, std::nullopt, true, 1},
                          {"landscape, Yes", 2, MsgAnswer::Yes, true, 1},
                          {"landscape, No", 2, MsgAnswer::No, true, 2},
                          {"landscape, Cancel", 2, MsgAnswer::Cancel, false, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fake.dialogs.messages.clear();
        session.printer.Print_Orientation = k.orientation;
        if (k.answer) fake.dialogs.answers.push_back(*k.answer);
        bool shown = false;
        // Queued before the click, this runs once events are processed. It records whether the
        // sheet is showing and closes it with Cancel, so each case starts with the window shut.
        QTimer::singleShot(0, [&] {
            shown = sheet().isVisible();
            if (shown) sheet().Hard_Cancel_Button->click();
        });
        // click() does nothing on a disabled button, so the button is enabled first.
        form->c.Plot_button->setEnabled(true);
        form->c.Plot_button->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, k.opens);
        EXPECT_FALSE(sheet().isVisible());
        EXPECT_EQ(session.printer.Print_Orientation, k.orientationAfter);
        ASSERT_EQ(fake.dialogs.messages.size(), k.answer ? 1u : 0u);
        if (k.answer) {
            EXPECT_EQ(fake.dialogs.messages[0].text,
                      "Your printer is set to Landscape mode.\nSwitch to Portrait Mode before plotting ?");
            EXPECT_EQ(fake.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        }
        // Whichever answer is given, the main window ends back in its waiting step.
        EXPECT_TRUE(session.At(ShowStep::Waiting));
    }
}

// No listing exists yet for a new route. Choosing the listing sheet therefore proposes a path,
// selects "Make New" and "Edit file", and keeps Make Plot Now disabled until the file is written.
TEST_F(SheetsWindowTest, NewRouteProposesAListingAndEditFileNowWritesIt) {
    Hard_Form& f = sheet();
    chooseListing();
    EXPECT_FALSE(f.Listname_Text->isHidden());
    EXPECT_EQ(f.Listname_Text->text().toStdString(), listingPath());
    EXPECT_TRUE(f.List_Age_Option[0]->isChecked());
    EXPECT_TRUE(f.List_Edit_Option[0]->isChecked());
    EXPECT_FALSE(f.Hard_Plot_Button->isEnabled());

    f.List_Edit_Button->click();
    // Edit File Now writes the listing built from the track, the roads and the title. Its first
    // line is the title followed by CRLF. The editor is then opened on that same path.
    EXPECT_EQ(home.read("LISTINGS/" + number() + ".txt"),
              ListingBytes(session.track, session.roads, number(), title()));
    EXPECT_EQ(home.read("LISTINGS/" + number() + ".txt").substr(0, title().size() + 2), title() + "\r\n");
    ASSERT_EQ(fake.editor.opened.size(), 1u);
    EXPECT_EQ(fake.editor.opened[0], listingPath());
    // Once written, the listing is marked as existing and usable as it stands, which enables
    // plotting. The route data counts as changed because the listing's name is stored under the
    // current route's index.
    EXPECT_TRUE(f.List_Age_Option[1]->isChecked());
    EXPECT_TRUE(f.List_Edit_Option[1]->isChecked());
    EXPECT_TRUE(f.Hard_Plot_Button->isEnabled());
    EXPECT_EQ(session.Routes_Changed, 1);
    EXPECT_EQ(session.sheets.Listing_Name[static_cast<size_t>(session.track.Cur_Route)], listingPath());

    // Chosen again, the listing now exists: straight to "Use Existing" / "Use as is".
    f.Hard_Type_Option[0]->click();
    EXPECT_TRUE(f.Listname_Text->isHidden());
    chooseListing();
    EXPECT_TRUE(f.List_Age_Option[1]->isChecked());
    EXPECT_TRUE(f.List_Edit_Option[1]->isChecked());
    EXPECT_TRUE(f.Hard_Plot_Button->isEnabled());
    // "Edit file" waits for Edit File Now again.
    f.List_Edit_Option[0]->click();
    EXPECT_FALSE(f.Hard_Plot_Button->isEnabled());
}

TEST_F(SheetsWindowTest, BrowseCancelKeepsTheNameAndAChosenFileIsTested) {
    Hard_Form& f = sheet();
    chooseListing();
    const QString proposed = f.Listname_Text->text();
    // A null file answer stands for the rider cancelling the file box.
    fake.dialogs.files.push_back(std::nullopt);
    f.List_Browse_button->click();
    EXPECT_EQ(f.Listname_Text->text(), proposed);
    EXPECT_TRUE(fake.dialogs.files.empty());  // asked once, not again

    // A chosen file with text in it counts as an existing listing. The sheet enables plotting and
    // stores that name for the route.
    home.write("mine.lis", "My own listing\r\n\r\n");
    fake.dialogs.files.push_back(home.file("mine.lis"));
    f.List_Browse_button->click();
    EXPECT_EQ(f.Listname_Text->text().toStdString(), home.file("mine.lis"));
    EXPECT_TRUE(f.List_Age_Option[1]->isChecked());
    EXPECT_TRUE(f.Hard_Plot_Button->isEnabled());
    EXPECT_EQ(session.sheets.Listing_Name[static_cast<size_t>(session.track.Cur_Route)],
              home.file("mine.lis"));

    // An empty file counts as missing.
    home.write("empty.lis", "");
    fake.dialogs.files.push_back(home.file("empty.lis"));
    f.List_Browse_button->click();
    EXPECT_TRUE(f.List_Age_Option[0]->isChecked());
    EXPECT_FALSE(f.Hard_Plot_Button->isEnabled());
}

TEST_F(SheetsWindowTest, MakePlotNowPrintsIntoAPdfFileWithClampedCopies) {
    struct Case {
        const char* name;
        bool listing;
        const char* copies;
        const char* shown;
    };
    // Copy counts below 1 are shown as 1 and counts above 20 as 20.
    const Case cases[] = {{"plan, 0 copies", false, "0", " 1"},
                          {"plan, -3 copies", false, "-3", " 1"},
                          {"listing, 50 copies", true, "50", "20"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Hard_Form& f = sheet();
        // The folder is emptied in each case, so the single PDF found afterwards is this case's
        // printout.
        std::filesystem::remove_all(home.str() + "LISTINGS");
        fake.dialogs.messages.clear();
        if (k.listing) {
            chooseListing();
            f.List_Edit_Button->click();
        } else {
            f.Hard_Type_Option[0]->click();
        }
        f.Copies_text->setText(k.copies);
        f.Hard_Plot_Button->click();
        // After plotting, the count shown is the clamped one and the name box is cleared.
        EXPECT_EQ(f.Copies_text->text().toStdString(), k.shown);
        EXPECT_TRUE(f.Listname_Text->text().isEmpty());
        const auto pdfs = PdfsIn(home.str() + "LISTINGS");
        ASSERT_EQ(pdfs.size(), 1u);
        ASSERT_FALSE(fake.dialogs.messages.empty());
        // The last box names the PDF path, and the PDF's text holds the title. "ROAD NAME" appears
        // only on the listing sheet.
        EXPECT_EQ(fake.dialogs.messages.back().text, "The printout was written to\n" + pdfs[0]);
        const std::string text = PdfText(pdfs[0]);
        EXPECT_NE(text.find(TrimRight(session.track.Title_Text)), std::string::npos) << text;
        EXPECT_EQ(text.find("ROAD NAME") != std::string::npos, k.listing) << text;
    }
}

// Where the PDF cannot go (here a file stands where the listing folder should be), the box says why
// instead of only that the printer did not take the document.
TEST_F(SheetsWindowTest, APdfThatCannotBeWrittenSaysWhy) {
    Hard_Form& f = sheet();
    std::filesystem::remove_all(home.str() + "LISTINGS");
    // A plain file stands where the LISTINGS folder should be. The box carries the system's "Not a
    // directory" reason rather than saying the printout was written, and the file is left as it
    // was.
    home.write("LISTINGS", "a file where the folder should be");
    fake.dialogs.messages.clear();
    f.Hard_Type_Option[0]->click();
    f.Hard_Plot_Button->click();
    ASSERT_FALSE(fake.dialogs.messages.empty());
    const std::string& text = fake.dialogs.messages.back().text;
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    EXPECT_EQ(text.find("printout was written"), std::string::npos) << text;
    EXPECT_EQ(home.read("LISTINGS"), "a file where the folder should be");
}

TEST_F(SheetsWindowTest, ABinaryListingIsReportedAndNothingPrinted) {
    Hard_Form& f = sheet();
    chooseListing();
    std::filesystem::create_directories(home.str() + "LISTINGS");
    // The length is given because the bytes begin with '\0', which would otherwise end the string
    // at once.
    home.write("LISTINGS/" + number() + ".txt", std::string("\0\1\2\3binary", 10));
    chooseListing();  // tests it again: it exists
    ASSERT_TRUE(f.Hard_Plot_Button->isEnabled());
    f.Hard_Plot_Button->click();
    ASSERT_FALSE(fake.dialogs.messages.empty());
    // The box says the file is not a text file and names Hard_List_Profile, and no PDF is left in
    // the folder.
    EXPECT_NE(fake.dialogs.messages.back().text.find("is not a text file"), std::string::npos);
    EXPECT_NE(fake.dialogs.messages.back().text.find("Hard_List_Profile"), std::string::npos);
    EXPECT_TRUE(PdfsIn(home.str() + "LISTINGS").empty());
}

TEST_F(SheetsWindowTest, BigPlotButtonPrintsThePlanOrTheProfileAcrossThePage) {
    // Kind 3 is the plan and kind 4 the profile. Each is printed after the orientation is set to
    // portrait, and the orientation reads 2 afterwards.
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(home.str() + "LISTINGS");
        session.views.Big_Chart_Kind = kind;
        session.printer.Print_Orientation = 1;
        form->Big()->c.Plot_button->click();
        const auto pdfs = PdfsIn(home.str() + "LISTINGS");
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(session.printer.Print_Orientation, 2);
        const std::string text = PdfText(pdfs[0]);
        EXPECT_NE(text.find(kind == 3 ? "Plan View" : "Profile View"), std::string::npos) << text;
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString(pdfs[0])});
        ASSERT_TRUE(info.waitForFinished(20000));
        // 792 by 612 points is 11 by 8.5 inches at 72 points per inch.
        EXPECT_NE(info.readAllStandardOutput().indexOf("792 x 612"), -1);  // Letter, landscape
    }
    // Other kinds belong to the charts: nothing printed here.
    std::filesystem::remove_all(home.str() + "LISTINGS");
    // Kind 5 leaves the folder with no PDF.
    session.views.Big_Chart_Kind = 5;
    form->Big()->c.Plot_button->click();
    EXPECT_TRUE(PdfsIn(home.str() + "LISTINGS").empty());
}
