// "Export a Route" and "Import a Route": route text out of one route and back in under a new number.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/picture_box.h"
#include "routes_window_fixture.h"

namespace {

// Route text in the layout Export shows for SKG032: a title line with trailing spaces, a header
// with number, miles, feet and point count, then the points. The two rows hold 22 numbers,
// matching "22 points". Cutting the last five characters removes " 9999", which the
// NoEndWithinTheCount case relies on.
const char* const kSkg032Text =
    "Big climbing day: out Creamery Creek Road, home by Tannery Summit Road          \n"
    "SKG032,    76.5 miles,   5169. feet,  22 points\n"
    "   16   58   29 1001   18   15   13   14   27   29 1001 1008   30   44   21   54\n"
    "   55   66   43   58   16 9999";

// What the Import window showed when its Import button had been pressed.
struct ImportSeen {
    // True when the window hid itself after the press; the tests treat that as a successful import
    // and its absence as a refusal.
    bool closed = false;  // the window hid itself: the route was imported
    std::string number;   // Route_Number afterwards
    // Whether focus was on Import_Box right after the press; an empty paste sends focus there.
    bool boxFocused = false;
};

// Adds helpers that drive the Import and Export windows through the menus of the fixture's main
// form.
class RouteExchangeTest : public RoutesWindowTest {
  protected:
    // Chooses "Import a Route", pastes `text`, types `number` and presses Import (Enter in the number
    // field with `enter`); a window still open afterwards is cancelled.
    ImportSeen importRoute(const std::string& text, const std::string& number, bool enter = false) {
        // The lambda captures seen by reference, so it must have run before Choose returns, or the
        // returned value keeps its defaults.
        ImportSeen seen;
        // Queued with zero delay before Choose so that it runs from the event loop once the menu
        // choice has opened the Import window, not before the window exists.
        QTimer::singleShot(0, [&] {
            Import_Form* w = importForm();
            w->Import_Box->setPlainText(QString::fromStdString(text));
            w->Route_Number->setText(QString::fromStdString(number));
            if (enter)
                QTest::keyClick(w->Route_Number, Qt::Key_Return);
            else
                QTest::mouseClick(w->Import_button, Qt::LeftButton);
            // Read straight after the press: a refused import leaves the window shown.
            seen.closed = !w->isVisible();
            seen.number = w->Route_Number->text().toStdString();
            seen.boxFocused = w->focusWidget() == w->Import_Box;
            // Cancelling a refused import hides the window so later steps start without it open.
            if (!seen.closed) QTest::mouseClick(w->Cancel_button, Qt::LeftButton);
        });
        EXPECT_TRUE(Choose(form->menus.Routes, form->menus.Import_a_Route));
        return seen;
    }
    // Leaves the Export window open after reading its box; callers hide it themselves, as the
    // import test does before importing.
    std::string exported(const std::string& number) {
        EXPECT_TRUE(Choose(form->menus.Routes, form->menus.Export_a_Route));
        Export_Form* w = exportForm();
        w->Route_Number->setText(QString::fromStdString(number));
        QTest::keyClick(w->Route_Number, Qt::Key_Return);
        return w->Export_Box->toPlainText().toStdString();
    }
};

TEST_F(RouteExchangeTest, ExportShowsTheRouteTextOfTheNumberTyped) {
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Export_a_Route));
    Export_Form* w = exportForm();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Export a Route");
    EXPECT_EQ(w->Number_label->text(), "Route Number (format ABC123)");
    EXPECT_EQ(
        w->Hint->text(),
        "Enter a Route Number and click EXPORT. Then Cut the text from the box below and Paste it in an "
        "email or other text file.");
    EXPECT_EQ(w->Export_Button->text(), "Export");
    EXPECT_EQ(w->Close_Button->text(), "Close");
    EXPECT_EQ(w->focusWidget(), w->Route_Number);
    EXPECT_EQ(session.helpKey, "Export");
    EXPECT_EQ(session.Opt, 0);  // no option: the main window stays free

    struct Typed {
        const char* number;
        std::string box;
    };
    // The order matters: the empty number expects the text left by XYZ999, because an empty field
    // leaves the box as it was.
    const Typed cases[] = {{"skg032", kSkg032Text},  // typed in any case
                           {"XYZ999", "Route not found. Try again..."},
                           {"", "Route not found. Try again..."}};  // nothing typed: the box stays
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.number);
        w->Route_Number->setText(t.number);
        QTest::mouseClick(w->Export_Button, Qt::LeftButton);
        EXPECT_EQ(w->Export_Box->toPlainText().toStdString(), t.box);
    }
    // Focus returns to the number field after each Export press.
    EXPECT_EQ(w->focusWidget(), w->Route_Number);

    // Close hides the window; the next opening shows what it held.
    QTest::mouseClick(w->Close_Button, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(Choose(form->menus.Routes, form->menus.Export_a_Route));
    // Reopening shows the "not found" text left by the last case, so closing hides rather than
    // clears the window.
    EXPECT_EQ(w->Export_Box->toPlainText().toStdString(), "Route not found. Try again...");
}

TEST_F(RouteExchangeTest, AnImportedRouteIsListedAloneAndTracesLikeItsOriginal) {
    showRoute("SKG032");
    // The original trace is captured before importing, so it can be compared with the copy's trace
    // line by line.
    const auto original = lines(c().T_list);
    QTest::mouseClick(c().End_button, Qt::LeftButton);

    const std::string routeText = exported("SKG032");
    // Hidden so that only the Import window is in play when Choose opens it.
    exportForm()->hide();
    // Enter in the number field is used here; the refusal tests press the Import button instead.
    const ImportSeen seen = importRoute(routeText, "NEW001", true);
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(session.Routes_Changed, 1);
    // A successful import goes straight into showing the route at step 2 and disables the Routes
    // menu until it ends.
    EXPECT_EQ(session.Opt, kOptShow);
    EXPECT_EQ(session.Opt_Step, 2);
    EXPECT_FALSE(form->menus.Routes->menuAction()->isEnabled());
    // The list holds only the new route: 76.5 miles and 5169 feet from the header, and the title
    // with its trailing spaces kept.
    EXPECT_EQ(
        lines(c().Route_list),
        (std::vector<std::string>{"< List of Routes, total =   1 >",
                                  "NEW001  76.5  5169 Big climbing day: out Creamery Creek Road, home by "
                                  "Tannery Summit Road          "}));
    auto traced = lines(c().T_list);
    ASSERT_EQ(traced.size(), original.size());
    EXPECT_EQ(traced[0], "Route number NEW001");
    // After the number line is replaced, the whole trace must equal the original's, so only the
    // route number differs.
    traced[0] = original[0];
    EXPECT_EQ(traced, original);
    // Miles_text shows two decimals, 76.46, while the header line carries 76.5.
    EXPECT_EQ(text(c().Miles_text), " 76.46");
    EXPECT_TRUE(c().Plan->isVisible());

    // Select lists every route again, the imported one selected.
    QTest::mouseClick(c().Select_button, Qt::LeftButton);
    // 29 is the 28 routes counted in the refusal test plus the imported one.
    EXPECT_EQ(listedNumbers().size(), 29u);
    EXPECT_EQ(c().Route_list->currentItem()->text().left(6), "NEW001");

    // Both survive the exit and the next start.
    QTest::mouseClick(c().End_button, Qt::LeftButton);
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    // After a restart, one NEW001 and one SKG032 show that the import was saved without replacing
    // or duplicating its source.
    startProgram();
    ASSERT_TRUE(showExisting());
    const auto numbers = listedNumbers();
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "NEW001"), 1);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "SKG032"), 1);
}

TEST_F(RouteExchangeTest, ImportWindowTextsAndContentsKeptBetweenOpenings) {
    // An empty paste with a number is refused silently: no message, and focus moves to the paste
    // box.
    const ImportSeen seen = importRoute("", "ABC123");
    EXPECT_FALSE(seen.closed);
    EXPECT_TRUE(seen.boxFocused);  // nothing pasted
    Import_Form* w = importForm();
    EXPECT_EQ(w->windowTitle(), "Import a Route");
    EXPECT_EQ(
        w->Hint->text(),
        "Paste the text for the Imported route into the box below. Enter a new Route Number, or just click "
        "IMPORT to keep the same one.");
    EXPECT_EQ(w->Import_button->text(), "Import");
    EXPECT_EQ(w->Cancel_button->text(), "Cancel");
    EXPECT_EQ(w->Number_label->text(), "Route Number (format ABC123)");
    // The number typed before Cancel is still there when the window is opened again.
    EXPECT_EQ(w->Route_Number->text(), "ABC123");
    EXPECT_EQ(session.helpKey, "Import");
    EXPECT_EQ(session.Opt, 0);
    // Unlike a successful import, an open Import window leaves the Routes menu enabled.
    EXPECT_TRUE(form->menus.Routes->menuAction()->isEnabled());
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

struct RefusalCase {
    const char* name;
    std::string text;
    const char* number;
    std::string message;  // start of the one message shown
    // Text of the number field after the refusal: emptied when the number is already used, kept
    // when the text cannot be read.
    const char* numberAfter;
    const char* title;  // of that message's box
    MsgIcon icon;
};

class ImportRefusal : public RouteExchangeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusal, NothingChangesAndTheRiderIsTold) {
    const RefusalCase& k = GetParam();
    const ImportSeen seen = importRoute(k.text, k.number);
    EXPECT_FALSE(seen.closed);
    EXPECT_EQ(seen.number, k.numberAfter);
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    // rfind at position 0 returns 0 only when the message starts with k.message, so only its
    // beginning is compared.
    EXPECT_EQ(fake.dialogs.messages[0].text.rfind(k.message, 0), 0u) << fake.dialogs.messages[0].text;
    EXPECT_EQ(fake.dialogs.messages[0].title, k.title);
    EXPECT_EQ(fake.dialogs.messages[0].icon, k.icon);
    // The count stays at 28 and nothing is marked changed, so a refusal adds no route.
    EXPECT_EQ(session.routes.Route_Count(), 28);
    EXPECT_EQ(session.Routes_Changed, 0);
    EXPECT_EQ(session.Opt, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ImportRefusal,
    ::testing::Values(RefusalCase{"NumberInUse", kSkg032Text, "OKC011", "<OKC011> is already used.", "",
                                  "Routewright", MsgIcon::None},
                      RefusalCase{"OwnNumberInUse", kSkg032Text, "", "<SKG032> is already used.", "",
                                  "Routewright", MsgIcon::None},
                      RefusalCase{"NoLineBreaks", "just one line of text", "NEW002",
                                  "The route text cannot be imported.", "NEW002", "Import a Route",
                                  MsgIcon::Exclamation},
                      RefusalCase{"NoEndWithinTheCount",
                                  std::string(kSkg032Text).substr(0, std::string(kSkg032Text).size() - 5),
                                  "NEW003", "The route text cannot be imported.", "NEW003", "Import a Route",
                                  MsgIcon::Exclamation}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RouteExchangeTest, AnEmptyNumberKeepsTheNumberOfTheText) {
    std::string routeText = kSkg032Text;
    // The header's number becomes SKG099, which is unused, so an empty field takes that number and
    // the import succeeds.
    routeText.replace(routeText.find("SKG032"), 6, "SKG099");
    const ImportSeen seen = importRoute(routeText, "");
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(seen.number, "SKG099");
    EXPECT_EQ(lines(c().T_list)[0], "Route number SKG099");
}

}  // namespace
