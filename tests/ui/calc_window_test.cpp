// The calculations window over the fixture home: loading, opening and ending, typed boxes and their
// keys, the option rules, the check boxes, the gears and the bike editor.
#include "calc/ui/calc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "app/settings_file.h"
#include "app/ui/controllers.h"
#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "common/file_read.h"
#include "main_window_fixture.h"
#include "menu_key_checks.h"
#include "platform/picture_box.h"

namespace {

class CalcWindowTest : public MainWindowTest {
  protected:
    CalcWindow* calc = nullptr;
    void SetUp() override {
        MainWindowTest::SetUp();
        makeForm();
        AttachControllers(*form);
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
        calc = form->findChild<CalcWindow*>("RW_CALC");
        ASSERT_NE(calc, nullptr);
        ASSERT_TRUE(Choose(form->menus.Calculations, form->menus.Routewright_Calculations));
        // Back to the event loop, as after any menu choice: the window system's activation of the
        // calculator, which the main window had before it hid, arrives only there.
        QCoreApplication::processEvents();
    }
    CalcControls& c() { return calc->c; }
    QString box(int k) { return c().box[static_cast<size_t>(k)]->text(); }
    // Types into a box as the rider does and ends with `key`.
    void type(int k, const QString& text, Qt::Key key = Qt::Key_Return) {
        QLineEdit* b = c().box[static_cast<size_t>(k)];
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, key);
    }
    void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
    }
};

TEST_F(CalcWindowTest, OpensWithTheDefaultsAndEnds) {
    EXPECT_TRUE(calc->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(session.Opt, kOptCalc);
    EXPECT_EQ(session.Opt_Step, static_cast<int>(CalcStep::Waiting));
    EXPECT_EQ(calc->windowTitle(), "Routewright Calculations");
    EXPECT_EQ(c().CL[5]->text(), "Distance (miles)");
    EXPECT_EQ(box(kQSpeed), "16.45");
    EXPECT_EQ(box(kQTime), " 3.65");
    EXPECT_EQ(box(kQGear), " 82.6");
    EXPECT_TRUE(c().Drafting[1]->isChecked());
    EXPECT_FALSE(c().Bike_Type[3]->isEnabled());
    EXPECT_EQ(c().Bike_name_list->itemText(0), " 0 = Any Bike");
    EXPECT_FALSE(c().Bike_defaults_frame->isVisible());
    // A fresh calculator takes a check box or an option at once, before anything is typed.
    c().Power_Check[1]->click();  // Weaker
    EXPECT_EQ(box(kQPower), " 75.0");
    const QString wind = c().Wind_Text->text();
    choose(c().Bike_Type[2]);  // Mountain
    EXPECT_EQ(c().Wind_Text->text(), "0.024");
    EXPECT_NE(c().Wind_Text->text(), wind);
    EXPECT_NE(box(kQSpeed), "16.45");
    c().Menu_End_Option->trigger();
    EXPECT_FALSE(calc->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(session.Opt, kOptNone);
}

TEST_F(CalcWindowTest, EveryMenuHasALetterAndF10OpensTheMenuBar) {
    ExpectMnemonics(calc->menuBar()->actions(), "calculations");
    ExpectMenuKeys(*calc, "calculations");
}

TEST_F(CalcWindowTest, KeysInTypedBoxes) {
    calc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc));
    type(kQGrade, "-20");
    EXPECT_EQ(box(kQSpeed), "20.00");
    EXPECT_TRUE(c().Flatness_check[2]->isChecked());
    EXPECT_EQ(session.Opt_Step, static_cast<int>(CalcStep::Waiting));
    // Backspace empties the whole box; Tab calculates and moves on in the ring.
    type(kQPower, "200", Qt::Key_Tab);
    EXPECT_TRUE(c().box[kQSpeed]->hasFocus());
    type(kQTime, "3", Qt::Key_Tab);
    EXPECT_EQ(box(kQSpeed), "20.00");
    EXPECT_TRUE(c().box[kQWindSpeed]->hasFocus());
    // A result box sends the focus to the distance, a friction factor to the wind speed.
    c().box[kQWork]->setFocus();
    EXPECT_TRUE(c().box[kQDistance]->hasFocus());
    c().Rolling_Text->setFocus();
    EXPECT_TRUE(c().box[kQWindSpeed]->hasFocus());
}

TEST_F(CalcWindowTest, BadInputIsReportedOrReadAsZero) {
    // Nothing to divide by: a plain message naming the box, not an error number.
    const struct {
        int k;
        const char* typed;
        const char* message;
    } refused[] = {{kQDistance, "0", "The Distance (miles) box needs a value above 0 to calculate."},
                   {kQSpeed, "0", "The Speed (mph) box needs a value above 0 to calculate."},
                   {kQTime, "-3", "The Time (minutes) box needs a value above 0 to calculate."}};
    for (const auto& r : refused) {
        type(r.k, r.typed);
        EXPECT_EQ(fake.dialogs.messages.back().text, r.message);
        EXPECT_EQ(fake.dialogs.messages.back().title, "Routewright Calculations");
        EXPECT_EQ(box(kQPower), "100.0") << "the boxes keep what they showed";
    }
    EXPECT_EQ(fake.dialogs.messages.size(), 3u);
    type(kQPower, "abc");
    EXPECT_EQ(box(kQPower), "  0.0");
    EXPECT_EQ(box(kQSpeed), " 1.00");
    type(kQGrade, "-100");
    EXPECT_EQ(box(kQSpeed), " 1.00");
    for (const CalcBox& b : CalcBoxes()) EXPECT_FALSE(box(b.k).contains("nan")) << b.name;
    // A climb too wide for the box's point still shows: one mile at -20 %.
    type(kQDistance, "1");
    type(kQGrade, "-20");
    EXPECT_EQ(box(kQClimb), "-1056");
}

// Whatever the rider types into any box of the window, typed quantities, the wheel diameter or the bike
// editor, the window answers with numbers, a message or a refusal: never "nan" or "inf" in a box.
TEST_F(CalcWindowTest, BadInputInEveryBoxNeverShowsNonsense) {
    const QString texts[] = {
        "abc", "", "1e308", "-5", "-100", "0", "99999999999999999999999999999999999999999"};
    const auto noNonsense = [this](const std::string& where) {
        for (QLineEdit* b : calc->findChildren<QLineEdit*>()) {
            const QString t = b->text().toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf"))
                << where << ": " << b->objectName().toStdString() << " shows '" << t.toStdString() << "'";
        }
    };
    for (const CalcBox& b : CalcBoxes()) {
        if (!b.typed) continue;
        for (const QString& text : texts) {
            type(b.k, text);
            noNonsense(std::string(b.name) + " '" + text.toStdString() + "'");
        }
    }
    // An error report names its procedure; an input that cannot be calculated names its box.
    for (const RecordedMessage& m : fake.dialogs.messages)
        EXPECT_TRUE(m.text.find("Calculations") != std::string::npos ||
                    m.text.find(" box needs a value above 0 to calculate.") != std::string::npos)
            << m.text;
    type(kQDistance, "1");
    type(kQPower, "100");

    // The wheel diameter is read at the next gear change.
    fake.dialogs.messages.clear();
    const int rear = c().T2_scroll->value();
    for (const QString& text : texts) {
        c().D_text->setText(text);
        c().T2_scroll->setValue(c().T2_scroll->value() == rear ? rear + 1 : rear);
        noNonsense("D_text '" + text.toStdString() + "'");
    }
    ASSERT_FALSE(fake.dialogs.messages.empty()) << "a diameter of 41 digits is an overflow";
    EXPECT_NE(fake.dialogs.messages[0].text.find("Gears"), std::string::npos);
    c().D_text->setText("27");
    c().T2_scroll->setValue(rear + 1);
    c().T2_scroll->setValue(rear);
    EXPECT_EQ(box(kQGear), " 82.6");

    // The bike editor refuses a weight it cannot keep and takes gear lists that are not numbers.
    QComboBox* list = c().Bike_name_list;
    emit list->activated(list->count() - 1);
    ASSERT_TRUE(c().Bike_defaults_frame->isVisible());
    emit c().Bike_name->activated(c().Bike_name->count() - 1);
    c().Bike_name->setEditText("Odd");
    fake.dialogs.messages.clear();
    for (const char* weight : {"-5", "999.5", "1000000000000000000000000000000000000000000"}) {
        c().Bike_weight_text2->setText(weight);
        c().Save_button->click();
        EXPECT_TRUE(c().Bike_defaults_frame->isVisible()) << weight << " is refused";
    }
    EXPECT_EQ(fake.dialogs.messages.size(), 3u);
    c().Bike_weight_text2->setText("abc");
    c().T1_cluster->setEditText("abc");
    c().T2_cluster->setEditText("0,x");
    c().Save_button->click();
    ASSERT_FALSE(c().Bike_defaults_frame->isVisible());
    EXPECT_TRUE(list->currentText().endsWith("= Odd"));
    noNonsense("a bike with gear lists of letters");
    EXPECT_NE(fake.dialogs.messages.back().text.find("Gears"), std::string::npos)
        << "a sprocket of 0 teeth is a division by zero";
    type(kQPower, "150");
    noNonsense("calculating with that bike");
    EXPECT_EQ(box(kQBikeWeight), "   0.");
}

TEST_F(CalcWindowTest, OptionRulesAndCheckBoxes) {
    type(kQDistance, "1");
    choose(c().Bike_Type[2]);  // Mountain
    EXPECT_TRUE(c().Position[1]->isChecked());
    EXPECT_FALSE(c().Position[2]->isEnabled());
    EXPECT_FALSE(c().Position[3]->isEnabled());
    EXPECT_FALSE(c().Drafting[3]->isEnabled());
    EXPECT_TRUE(c().Surface[4]->isEnabled());
    EXPECT_EQ(c().Wind_Text->text(), "0.024");
    choose(c().Surface[4]);
    EXPECT_EQ(c().Rolling_Text->text(), "0.060");
    choose(c().Bike_Type[1]);  // back to Road: rough dirt becomes smooth dirt
    EXPECT_TRUE(c().Surface[3]->isChecked());
    EXPECT_EQ(c().Rolling_Text->text(), "0.030");
    choose(c().Drafting[2]);
    choose(c().Position[3]);  // Aerobars: no drafting
    EXPECT_TRUE(c().Drafting[1]->isChecked());
    EXPECT_FALSE(c().Drafting[2]->isEnabled());

    c().Headwind_check[0]->click();
    c().Headwind_check[0]->click();
    EXPECT_EQ(box(kQWindSpeed), "  10.");
    EXPECT_TRUE(c().Headwind_check[0]->isChecked());
    type(kQPower, "40");
    c().Power_Check[1]->click();  // Weaker
    EXPECT_EQ(box(kQPower), " 25.0");
    EXPECT_TRUE(c().Power_Check[1]->isChecked());
    EXPECT_FALSE(c().Power_Check[0]->isChecked());
    c().Flatness_check[1]->click();  // Uphill
    EXPECT_EQ(box(kQGrade), "  1.0");
    EXPECT_TRUE(c().Flatness_check[1]->isChecked());
    EXPECT_FALSE(c().Flatness_check[0]->isChecked());
}

TEST_F(CalcWindowTest, GearScrollBars) {
    type(kQDistance, "1");
    EXPECT_EQ(c().T1_scroll->value(), 52);
    c().T1_scroll->setValue(39);
    EXPECT_EQ(c().T1_text->text(), "39");
    EXPECT_EQ(box(kQGear), " 61.9");  // 39 / 17 x 27
    EXPECT_EQ(box(kQSpeed), "16.45") << "a new gear moves only the cadence";
}

// The editor saves a new bike into the free slot; it is listed, selected and written at exit.
TEST_F(CalcWindowTest, BikeEditorSavesIntoTheFreeSlot) {
    const int before = session.settings.Bike_count;
    QComboBox* list = c().Bike_name_list;
    ASSERT_EQ(list->itemText(list->count() - 1), "Add/Modify Bike");
    emit list->activated(list->count() - 1);
    ASSERT_TRUE(c().Bike_defaults_frame->isVisible());
    EXPECT_FALSE(c().Calculations_frame->isVisible());
    QComboBox* names = c().Bike_name;
    emit names->activated(names->count() - 1);  // the free slot
    EXPECT_EQ(names->currentText(), "add new bike");
    names->setEditText("Tourer");
    c().Bike_weight_text2->setText("125");
    c().T1_cluster->setEditText("26,36,46");
    c().Save_button->click();
    EXPECT_FALSE(c().Bike_defaults_frame->isVisible());
    EXPECT_TRUE(c().Calculations_frame->isVisible());
    const int slot = before + 1;
    EXPECT_EQ(session.settings.Bike_count, slot);
    EXPECT_EQ(session.Settings_Changed, 1);
    EXPECT_EQ(session.settings.Bikes[static_cast<size_t>(slot)].Bike_weight, 125.0f);
    EXPECT_EQ(list->currentIndex(), slot);
    EXPECT_TRUE(list->currentText().endsWith("= Tourer"));
    EXPECT_EQ(box(kQBikeWeight), " 125.");
    EXPECT_EQ(c().GL[3]->text(), "26");
    EXPECT_EQ(c().GL[4]->text(), "46");
    EXPECT_EQ(c().T1_scroll->value(), session.calc->gears.t1.value);
    EXPECT_EQ(names->itemText(names->count() - 1), "add new bike");
}

// A bike saved in the editor reaches the settings file when the program ends and reads back as saved,
// a weight over 100 lb included.
TEST_F(CalcWindowTest, ASavedBikeIsWrittenAtExitAndReadsBack) {
    QComboBox* list = c().Bike_name_list;
    emit list->activated(list->count() - 1);
    emit c().Bike_name->activated(c().Bike_name->count() - 1);
    c().Bike_name->setEditText("Cargo bike");
    c().Bike_weight_text2->setText("140");
    c().Tire_size->setCurrentIndex(14);  // 24 x 1.50
    c().T1_cluster->setEditText("38");
    c().T2_cluster->setEditText("11,13,15,18,21,24,28,32,36");
    c().Save_button->click();
    const int slot = session.settings.Bike_count;
    ASSERT_TRUE(Choose(qobject_cast<QMenu*>(c().Menu_End_Option->parent()), c().Menu_End_Option));
    ASSERT_TRUE(Choose(form->menus.File, form->menus.Exit_Program));
    ASSERT_TRUE(form->programEnded());

    Settings read;
    ParseIniLines(SplitLines(home.read("RWv30.INI")), read);
    ASSERT_EQ(read.Bike_count, slot);
    const Bike& b = read.Bikes[static_cast<size_t>(slot)];
    EXPECT_EQ(b.Bike_name, "Cargo bike");
    EXPECT_EQ(b.Bike_weight, 140.0f);
    EXPECT_EQ(b.Tire_size, "24 x 1.50");
    EXPECT_EQ(b.Tire_diam, 24.0f);
    EXPECT_EQ(b.Front_gears, "38");
    EXPECT_EQ(b.Rear_gears, "11,13,15,18,21,24,28,32,36");
}

// At each character size and on a large and a laptop screen the window, resized as a window manager
// does, lays itself out again: every control inside its frame and the calculator on the screen, boxes
// tall enough for their text, no two input controls on top of each other, and two charts of a useful
// size beside the calculator.
TEST_F(CalcWindowTest, LaysItselfOutAgainWhenResized) {
    const QSize screens[] = {{1600, 1000}, {1366, 768}};
    for (int size = 1; size <= 3; ++size) {
        QAction* item = c().Character_Size[static_cast<size_t>(size)];
        ASSERT_TRUE(Choose(qobject_cast<QMenu*>(item->parent()), item));
        for (size_t k = 1; k <= 3; ++k)
            EXPECT_EQ(c().Character_Size[k]->isChecked(), static_cast<int>(k) == size)
                << "the menu ticks the size";
        for (const QSize& screen : screens) {
            calc->resize(screen);
            const QSize inner = c().inner->size();
            const std::string where = "size " + std::to_string(size) + " at " +
                                      std::to_string(screen.width()) + "x" + std::to_string(screen.height());
            const QRect frame = c().Calculations_frame->geometry();
            EXPECT_TRUE(QRect(QPoint(0, 0), inner).contains(frame)) << where;
            EXPECT_TRUE(QRect(QPoint(0, 0), inner).contains(c().Bike_defaults_frame->geometry())) << where;
            std::vector<QWidget*> inputs;
            QList<QWidget*> controls = c().Calculations_frame->findChildren<QWidget*>();
            controls += c().Bike_defaults_frame->findChildren<QWidget*>();  // the editor, shown in place
            for (QWidget* w : controls) {
                const QWidget* parent = w->parentWidget();
                if (w->isHidden() || w->objectName().isEmpty()) continue;
                EXPECT_TRUE(parent->rect().contains(w->geometry()))
                    << where << ": " << w->objectName().toStdString() << " cut by its frame";
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                    EXPECT_GE(w->height(), w->minimumSizeHint().height())
                        << where << ": " << w->objectName().toStdString();
                }
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                    qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                    qobject_cast<QScrollBar*>(w))
                    inputs.push_back(w);
            }
            for (size_t a = 0; a < inputs.size(); ++a) {
                for (size_t b = a + 1; b < inputs.size(); ++b) {
                    if (inputs[a]->parentWidget() != inputs[b]->parentWidget()) continue;
                    EXPECT_FALSE(inputs[a]->geometry().intersects(inputs[b]->geometry()))
                        << where << ": " << inputs[a]->objectName().toStdString() << " over "
                        << inputs[b]->objectName().toStdString();
                }
            }
            for (PictureBox* chart : {c().Chart1, c().Chart2}) {
                const QRect g = chart->geometry();
                EXPECT_GE(g.left(), frame.right()) << where;
                EXPECT_LE(g.right(), inner.width() - 1) << where;
                EXPECT_LE(g.bottom(), inner.height() - 1) << where;
                EXPECT_GE(g.width(), inner.width() / 3) << where;
                EXPECT_GE(g.height(), inner.height() / 3) << where;
                EXPECT_EQ(chart->image().size(), g.size()) << where << ": the chart is drawn at its new size";
            }
            EXPECT_LE(c().Chart1->geometry().bottom(), c().Chart2->geometry().top()) << where;
            // The calculator takes a fair share of a large window rather than a corner of it.
            EXPECT_GE(frame.width(), inner.width() / 3) << where;
        }
    }
}

// Options > Units > Metric between two openings: the window reads in km/h, kg and watts, what is
// typed there is converted in, the check boxes step round figures, and imperial comes back unchanged.
TEST_F(CalcWindowTest, MetricUnitsTakeKmhAndKgAndReadOutWatts) {
    c().Menu_End_Option->trigger();
    ASSERT_TRUE(Choose(form->menus.Units, form->menus.Units_choice[1]));
    ASSERT_TRUE(Choose(form->menus.Calculations, form->menus.Routewright_Calculations));
    EXPECT_EQ(c().CL[1]->text(), "Wind Speed (km/h)");
    EXPECT_EQ(c().CL[3]->text(), "Rider Weight (kg)");
    EXPECT_EQ(c().CL[9]->text(), "Power  (watts)");
    for (size_t i = 1; i <= 16; ++i)
        EXPECT_LE(c().CL[i]->fontMetrics().horizontalAdvance(c().CL[i]->text()), c().CL[i]->width())
            << c().CL[i]->text().toStdString();
    EXPECT_EQ(box(kQSpeed), "26.47");  // 16.45 mph
    EXPECT_EQ(box(kQPower), "198.9");  // 100 lb-mph

    type(kQWindSpeed, "10");
    type(kQRiderWeight, "80");
    type(kQSpeed, "30");
    // The same ride typed in the model's own units.
    CalcState mph = NewCalculator(Settings{});
    ASSERT_FALSE(Calculate(mph, kQWindSpeed, std::string("6.2137119")));
    ASSERT_FALSE(Calculate(mph, kQRiderWeight, std::string("176.36980")));
    ASSERT_FALSE(Calculate(mph, kQSpeed, std::string("18.641136")));
    const double watts = box(kQPower).toDouble();
    EXPECT_NEAR(watts, mph.v[kQPower] * 1.98853, 0.1);
    EXPECT_NEAR(session.calc->v[kQSpeed], 18.641136, 1e-4);

    c().Headwind_check[0]->click();
    EXPECT_EQ(box(kQWindSpeed).trimmed(), "15.");
    const double before = box(kQPower).toDouble();
    c().Power_Check[1]->click();  // Weaker: 50 W less
    EXPECT_NEAR(box(kQPower).toDouble(), before - 50, 0.051);

    c().Menu_End_Option->trigger();
    ASSERT_TRUE(Choose(form->menus.Units, form->menus.Units_choice[0]));
    ASSERT_TRUE(Choose(form->menus.Calculations, form->menus.Routewright_Calculations));
    EXPECT_EQ(c().CL[9]->text(), "Power  (lb-mph)");
    EXPECT_EQ(box(kQRiderWeight), " 176.");
}

}  // namespace
