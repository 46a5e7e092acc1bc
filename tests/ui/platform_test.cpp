/*
 * Exercises the Qt side of the platform layer on real widgets. It covers the PictureBox that keeps
 * an off-screen image and turns mouse input into pixel-position signals, the QtDialogs message box
 * and file-filter translation, the QtEditor that picks and launches an editor program, the
 * HelpWindow that lists and shows topics from one anchored HTML file, and the PDF file names
 * Printers derives from document titles. Modal boxes are answered from a QTimer firing inside
 * their event loop, and the editor is checked through a shell script it runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>

#include "case_names.h"
#include "common/session.h"
#include "fake_platform.h"
#include "platform/help_window.h"
#include "platform/picture_box.h"
#include "platform/printers.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_editor.h"

namespace {

TEST(PictureBox, KeepsItsDrawingWhenResized) {
    PictureBox box;
    box.resize(100, 80);
    box.show();
    ASSERT_EQ(box.image().size(), QSize(100, 80));
    QPainter(&box.image()).fillRect(10, 10, 5, 5, Qt::red);
    // Doubling the size keeps the red square where it was, as pixel (12,12) shows, and fills only
    // the new area with the background.
    box.resize(200, 160);
    ASSERT_EQ(box.image().size(), QSize(200, 160));
    EXPECT_EQ(box.image().pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(box.image().pixelColor(150, 120), QColor(Qt::white));  // new area in the background colour
    // Changing the background repaints the whole image, so the red pixel at (12,12) becomes yellow
    // and the drawing is gone.
    box.setBackground(Qt::yellow);
    EXPECT_EQ(box.image().pixelColor(12, 12), QColor(Qt::yellow));
    // What is painted on screen is the drawing.
    QPainter(&box.image()).fillRect(0, 0, 3, 3, Qt::blue);
    // grab() renders the widget itself, so the blue corner must reach the screen through painting,
    // not merely sit in image().
    EXPECT_EQ(box.grab().toImage().pixelColor(1, 1), QColor(Qt::blue));
}

TEST(PictureBox, PassesMouseEventsOnWithPixelPositions) {
    PictureBox box;
    box.resize(100, 80);
    box.show();
    std::vector<std::string> seen;
    auto at = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
    // Each slot logs its event with the position in the box's own pixels, so the expected list
    // checks both the order and the coordinates.
    QObject::connect(&box, &PictureBox::mousePressed, [&](QPoint p, Qt::MouseButton b) {
        seen.push_back("press " + at(p) + (b == Qt::RightButton ? " right" : " left"));
    });
    QObject::connect(&box, &PictureBox::mouseReleased,
                     [&](QPoint p, Qt::MouseButton) { seen.push_back("release " + at(p)); });
    QObject::connect(&box, &PictureBox::clicked,
                     [&](QPoint p, Qt::MouseButton) { seen.push_back("click " + at(p)); });
    QObject::connect(&box, &PictureBox::mouseMoved,
                     [&](QPoint p, Qt::MouseButtons) { seen.push_back("move " + at(p)); });

    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(30, 40));
    // Moving with no button held still emits mouseMoved.
    QTest::mouseMove(&box, QPoint(50, 20));
    // Released outside the box: no click.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // The release at (150,5) lies outside the 100-pixel-wide box, so a press and release are
    // logged but no click follows.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(150, 5));
    const std::vector<std::string> expected = {"press 30,40 right", "release 30,40",  "click 30,40",
                                               "move 50,20",        "press 5,5 left", "release 150,5"};
    EXPECT_EQ(seen, expected);
}

// One message box setup: the buttons and icon asked for, the standard button the poll clicks, the
// answer Message must return, and the Qt icon and button count the box must show.
struct BoxCase {
    MsgButtons buttons;
    MsgIcon icon;
    QMessageBox::StandardButton press;
    MsgAnswer answer;
    QMessageBox::Icon shownIcon;
    int buttonCount;
};

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBox, ShowsTitleTextIconAndButtonsAndReturnsThePress) {
    const BoxCase& k = GetParam();
    QtDialogs dialogs;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Answer the box as a user would, once it is up.
    QTimer poll;
    // Message blocks in the box's modal loop, so this 10 ms timer fires inside that loop; once the
    // box is the active modal widget it records what is shown, stops itself and clicks the chosen
    // button to end the loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        QTest::mouseClick(box->button(k.press), Qt::LeftButton);
    });
    poll.start(10);
    // The text mixes a lone CR, a CRLF and a LF; the box must show each as one newline.
    const MsgAnswer answer = dialogs.Message("First line\rSecond line\r\nThird line\nFourth", k.buttons,
                                             k.icon, "Routewright Program");
    EXPECT_EQ(answer, k.answer);
    EXPECT_EQ(title, "Routewright Program");
    EXPECT_EQ(text, "First line\nSecond line\nThird line\nFourth");
    EXPECT_EQ(icon, k.shownIcon);
    EXPECT_EQ(buttons, k.buttonCount);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBox,
    ::testing::Values(BoxCase{MsgButtons::Ok, MsgIcon::None, QMessageBox::Ok, MsgAnswer::Ok,
                              QMessageBox::NoIcon, 1},
                      BoxCase{MsgButtons::OkCancel, MsgIcon::Exclamation, QMessageBox::Cancel,
                              MsgAnswer::Cancel, QMessageBox::Warning, 2},
                      BoxCase{MsgButtons::YesNo, MsgIcon::Question, QMessageBox::No, MsgAnswer::No,
                              QMessageBox::Question, 2},
                      BoxCase{MsgButtons::YesNoCancel, MsgIcon::Information, QMessageBox::Yes, MsgAnswer::Yes,
                              QMessageBox::Information, 3}),
    [](const auto& k) {
        // Names are built from the numeric buttons and answer values; the four cases differ in
        // buttons, so the names stay distinct.
        return CaseNameOf("buttons", static_cast<int>(k.param.buttons), "answer",
                          static_cast<int>(k.param.answer));
    });

// Label|pattern pairs become Qt's "label (patterns)" joined by ";;", with ";" between patterns
// turned into a space; a filter with no "|" passes through unchanged.
TEST(QtDialogsFilter, FileDialogFilters) {
    EXPECT_EQ(FileDialogFilter("Text files|*.txt|All|*.*"), "Text files (*.txt);;All (*.*)");
    EXPECT_EQ(FileDialogFilter("Pictures|*.gif;*.bmp"), "Pictures (*.gif *.bmp)");
    EXPECT_EQ(FileDialogFilter("Routes (*.LIB)"), "Routes (*.LIB)");
}

// The editor is RW_EDITOR if set, else VISUAL, else xdg-open; an empty value counts as unset.
TEST(QtEditorProgram, ChosenFromTheEnvironment) {
    struct {
        const char* rwEditor;
        const char* visual;
        const char* program;
    } cases[] = {{"kate", "vim", "kate"}, {"", "gedit", "gedit"}, {"", "", "xdg-open"}};
    for (const auto& c : cases) {
        QtEditor editor([&](const char* name) {
            return std::string(std::string(name) == "RW_EDITOR" ? c.rwEditor
                               : name == std::string("VISUAL")  ? c.visual
                                                                : "");
        });
        EXPECT_EQ(editor.Program(), c.program);
    }
}

TEST(QtEditorProgram, PassesThePathAsOneArgumentWithoutAShell) {
    TempDir dir;
    const std::string out = dir.file("args.txt");
    // The script writes its argument count and first argument to a .tmp file, then renames it, so
    // the wait below never reads a half-written args.txt.
    dir.write("editor.sh", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + out + ".tmp\" && mv \"" + out +
                               ".tmp\" \"" + out + "\"\n");
    std::filesystem::permissions(dir.file("editor.sh"), std::filesystem::perms::owner_all);
    QtEditor editor(
        [&](const char* name) { return std::string(name) == "RW_EDITOR" ? dir.file("editor.sh") : ""; });
    // The name holds spaces, a ";" and a "$(...)" that a shell would split or run; "1|" plus the
    // whole path shows it reached the script as one argument.
    const std::string path = dir.file("my routes; rm -rf x $(echo y).LIB");
    ASSERT_TRUE(editor.Open(path));
    // The script runs as a separate process, so its output is awaited for up to 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(out); }, 20000));
    EXPECT_EQ(dir.read("args.txt"), "1|" + path);
}

TEST(QtEditorProgram, AMissingProgramIsReported) {
    // Every variable names a program that does not exist, so Open must return false.
    QtEditor editor([](const char*) { return std::string("/nonexistent/editor"); });
    EXPECT_FALSE(editor.Open("/tmp/x"));
}

class HelpWindowTest : public ::testing::Test {
  protected:
    TempDir dir;
    HelpWindow help;
    std::string file;
    // Three topics, each an <a name> anchor followed by an h2 heading; the list shows the headings
    // while keys are the anchor names, one of them with a space.
    void SetUp() override {
        dir.write("rw3_help.hlp",
                  "<a name=\"Introduction\"></a><h2>Welcome</h2><p>Start here. See <a "
                  "href=\"#Show\">showing</a>.</p>"
                  "<a name=\"Show\"></a><h2>Showing a route</h2><p>Pick a route from the list.</p>"
                  "<a name=\"Ride Log\"></a><h2>Ride logs</h2><p>Your rides and their totals.</p>");
        file = dir.file("rw3_help.hlp");
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (int i = 0; i < help.topicList()->count(); ++i)
            out.push_back(help.topicList()->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(HelpWindowTest, AKeyOpensItsTopic) {
    help.ShowTopic(file, "Ride Log");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentKey(), "Ride Log");
    EXPECT_NE(help.browser()->toPlainText().indexOf("Your rides and their totals."), -1);
    // Every topic stays listed beside it, the open one selected.
    EXPECT_EQ(listed().size(), 3u);
    ASSERT_NE(help.topicList()->currentItem(), nullptr);
    EXPECT_EQ(help.topicList()->currentItem()->text(), "Ride logs");
    // A link to another topic opens it.
    help.ShowTopic(file, "Introduction");
    // Emitting anchorClicked stands in for a click on the "#Show" link in the Introduction page.
    emit help.browser()->anchorClicked(QUrl("#Show"));
    EXPECT_EQ(help.currentKey(), "Show");
}

TEST_F(HelpWindowTest, AnEmptyKeyOpensTheIndexAndItsSearchFindsTopics) {
    help.ShowTopic(file, "");
    EXPECT_EQ(help.currentKey(), "");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Welcome", "Showing a route", "Ride logs"}));
    // The search matches headings whatever their case: "ROUTE" keeps only "Showing a route".
    QTest::keyClicks(help.searchBox(), "ROUTE");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Showing a route"}));
    // Clicking the one heading left opens its topic under its anchor key, "Show".
    QTest::mouseClick(help.topicList()->viewport(), Qt::LeftButton, {},
                      help.topicList()->visualItemRect(help.topicList()->item(0)).center());
    EXPECT_EQ(help.currentKey(), "Show");
    help.searchBox()->clear();
    QTest::keyClicks(help.searchBox(), "nothing like this");
    EXPECT_TRUE(listed().empty());
}

TEST_F(HelpWindowTest, UnknownKeyOrMissingFileShowTheIndexWithANote) {
    // An unknown key falls back to the index, key empty, with all three topics listed; a missing
    // file leaves the list empty, yet the window still opens.
    help.ShowTopic(file, "No Such Topic");
    EXPECT_EQ(help.currentKey(), "");
    EXPECT_EQ(listed().size(), 3u);
    help.ShowTopic(dir.file("missing.hlp"), "Show");
    EXPECT_EQ(help.currentKey(), "");
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(help.isVisible());
}

// Escape closes the help window, whichever of its parts has the focus.
TEST_F(HelpWindowTest, EscapeClosesIt) {
    for (QWidget* part :
         std::initializer_list<QWidget*>{help.searchBox(), help.browser(), help.topicList()}) {
        // The window is reopened on each pass, since the previous Escape closed it.
        help.ShowTopic(file, "Show");
        ASSERT_TRUE(help.isVisible());
        QTest::keyClick(part, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible()) << part->metaObject()->className();
    }
}

// The PDF printer names its file after the document as the name reads.
TEST(PdfFileNames, ReadAsTheDocumentsName) {
    TempDir home;
    Session s;
    s.home = home.str();
    ScriptedDialogs dialogs;
    // The printer-list source returns an empty list, so no printers are listed.
    const Printers printers(s, dialogs, [] { return std::optional<std::vector<PrinterFacts>>({}); });
    const struct {
        const char* document;
        const char* file;
    } cases[] = {{"Speed vs Grade & Power", "Speed_vs_Grade_and_Power.pdf"},
                 {"Speed vs Cadence and Gears", "Speed_vs_Cadence_and_Gears.pdf"},
                 {"  Ride listing  ", "Ride_listing.pdf"},
                 {"SKG032 / list", "SKG032_list.pdf"},
                 {"///", "Routewright.pdf"}};
    // Titles become file names: "&" turns to "and", runs of spaces and "/" collapse to one "_",
    // outer spaces are dropped, and a title with nothing left falls back to Routewright.pdf.
    for (const auto& c : cases)
        EXPECT_EQ(printers.PdfPathFor(c.document), s.ListingPath(c.file)) << c.document;
}

}  // namespace
