/*
 * Builds and drives the ride log window. The constructor creates the menus, the list, the filter
 * and ride-input frames and three chart boxes, each named after its member. Load then sets the
 * character size, reads the log and fills the filters and the list. Each list reload refills the
 * rows from the session's rides and keeps listRide_ in step with them. It also sets the three
 * totals labels and redraws the small charts. The character size sets the cell width and height
 * that layOut uses to place every control, and layOut runs again on each resize. Printing, chart
 * clicks, ending and ending the program go out through std::function members that the owner sets.
 */
#include "ridelog/ui/rw_log.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/platform_api.h"
#include "common/session.h"
#include "platform/char_measure.h"
#include "platform/menu_keys.h"
#include "platform/picture_box.h"
#include "platform/qt_strings.h"
#include "ridelog/ui/ride_chart_boxes.h"
#include "ridelog/ui/ridelog_flow.h"

namespace {

// kWindowColour paints the main window, kFrameColour the two group boxes, kBoxColour the combo
// boxes and the input line edits.
const QColor kWindowColour(0x80, 0xFF, 0x80);  // &H0080FF80&
const QColor kFrameColour(0xFF, 0xFF, 0xE0);   // &H00E0FFFF&, light yellow
const QColor kBoxColour(0xC0, 0xFF, 0xFF);     // &H00FFFFC0&, light cyan

// Sets objectName and returns the same widget, so creating, naming and storing a control fit in
// one expression.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// Window, Base and Button are all set so that plain widgets, text boxes and combo boxes each show
// the colour; auto-fill makes the widget paint that background itself.
void Paint(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The point sizes of the two screen fonts for a character size (1 small, 2 medium, 3 large).
std::pair<float, float> ScreenFontSizes(const Settings& s, int size) {
    if (size == 2) return {s.Size1M, s.Size2M};
    if (size == 3) return {s.Size1L, s.Size2L};
    // Any size other than 2 or 3, including 0, gives the small pair; the first value is for the
    // unequal-spacing font and the second for the equal-spacing one.
    return {s.Size1S, s.Size2S};
}

}  // namespace

RW_Log::RW_Log(Session& session, Platform& platform, QWidget* parent)
    : QMainWindow(parent), session_(session), platform_(platform) {
    setObjectName("RW_Log");
    setWindowTitle("Ride Log");
    Paint(this, kWindowColour);
    // Menus and controls are built before GiveMenuKeys and EnterPressesButtons receive the window,
    // so they already exist then.
    buildMenus();
    buildControls();
    GiveMenuKeys(*this);
    EnterPressesButtons(*this);
}

void RW_Log::buildMenus() {
    QMenuBar* bar = menuBar();
    // item adds a named action and connects it straight to a member slot; the Print items are
    // wired separately to the std::function members.
    auto item = [this](QMenu* menu, const char* caption, const char* name, void (RW_Log::*slot)()) {
        QAction* a = Named(menu->addAction(caption), name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* end = Named(bar->addMenu("End"), "Menu_End");
    menus.Menu_End_RideLog = item(end, "End this Option", "Menu_End_RideLog", &RW_Log::End_RideLog);
    QMenu* print = Named(bar->addMenu("Print"), "Menu_Print");
    menus.Menu_Print_Listing = Named(print->addAction("Print Current Listing"), "Menu_Print_Listing");
    menus.Menu_Print_Rides_Form = Named(print->addAction("Print Rides Form"), "Menu_Print_Rides_Form");
    // Both print actions do nothing until the owner sets printListing or printRidesForm.
    connect(menus.Menu_Print_Listing, &QAction::triggered, this, [this] {
        if (printListing) printListing();
    });
    connect(menus.Menu_Print_Rides_Form, &QAction::triggered, this, [this] {
        if (printRidesForm) printRidesForm();
    });
    QMenu* input = Named(bar->addMenu("Input"), "Menu_Input");
    menus.Menu_Input_Ride = item(input, "Input Rides", "Menu_Input_Ride", &RW_Log::Input_Ride);
    menus.Menu_Import_Ride_Files =
        item(input, "Import Ride Files...", "Menu_Import_Ride_Files", &RW_Log::Import_Ride_Files);
    QMenu* options = Named(bar->addMenu("Options"), "Menu_Options");
    QMenu* size = Named(options->addMenu("Change Character Size"), "Menu_Change_Character_Size");
    const char* const captions[] = {"Small Characters", "Medium Characters", "Large Characters"};
    // Each size action passes its 1-based size; Character_Size_Click sets the checks itself, so
    // the chosen action ends checked and the other two unchecked.
    for (int i = 0; i < 3; ++i) {
        QAction* a = size->addAction(captions[i]);
        a->setObjectName(QString("Character_Size%1").arg(i + 1));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { Character_Size_Click(i + 1); });
        menus.Character_Size[static_cast<size_t>(i)] = a;
    }
    QMenu* help = Named(bar->addMenu("Help"), "Menu_Help");
    menus.Menu_Help_for_RideLog = Named(help->addAction("Help for RideLog"), "Menu_Help_for_RideLog");
    menus.Menu_Help_Contents = Named(help->addAction("Contents"), "Menu_Help_Contents");
    // The help file path is worked out once and copied into both help lambdas.
    const std::string helpFile = session_.DataPath("rw3_help.hlp");
    connect(menus.Menu_Help_for_RideLog, &QAction::triggered, this,
            [this, helpFile] { platform_.help.ShowTopic(helpFile, "Ride Log"); });
    connect(menus.Menu_Help_Contents, &QAction::triggered, this,
            [this, helpFile] { platform_.help.ShowTopic(helpFile, "Contents"); });
}

void RW_Log::buildControls() {
    auto* inner = new QWidget(this);
    setCentralWidget(inner);
    c.RideLog_List = Named(new QListWidget(inner), "RideLog_List");
    connect(c.RideLog_List, &QListWidget::itemDoubleClicked, this, [this] { Edit_Ride(); });
    // The list reckons its scrolling without a horizontal scroll bar that comes only when it is shown,
    // which then covers the newest ride: the bar is always there.
    c.RideLog_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolled by pixels, the newest ride at the bottom shows whole whatever the list's height.
    c.RideLog_List->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    c.Filter_frame = Named(new QGroupBox("List Filtering", inner), "Filter_frame");
    Paint(c.Filter_frame, kFrameColour);
    c.F_Year_label = Named(new QLabel("Year", c.Filter_frame), "F_Year_label");
    c.F_Keyword_label = Named(new QLabel("Keyword", c.Filter_frame), "F_Keyword_label");
    c.Filter_Year = Named(new QComboBox(c.Filter_frame), "Filter_Year");
    c.Filter_Keyword = Named(new QComboBox(c.Filter_frame), "Filter_Keyword");
    // Editable so that a new keyword can be typed. NoInsert keeps typed text out of the items;
    // keywordEntered rebuilds them from the settings instead.
    c.Filter_Keyword->setEditable(true);
    c.Filter_Keyword->setInsertPolicy(QComboBox::NoInsert);
    // A keyword is kept exactly as typed: completion turned "Hill" into a stored "hills".
    c.Filter_Keyword->setCompleter(nullptr);
    for (QComboBox* box : {c.Filter_Year, c.Filter_Keyword}) {
        Paint(box, kBoxColour);
        // activated fires only on the rider's choice, not on setCurrentIndex, so the refills in
        // Load_Filters and keywordEntered start no reload of their own.
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this] { Load_RideLog_List(); });
    }
    // The combo box keeps the focus and hands keys to its line edit directly, past any filter there,
    // so Enter is caught on the box itself (and on the line edit for keys sent to it).
    c.Filter_Keyword->installEventFilter(this);
    c.Filter_Keyword->lineEdit()->installEventFilter(this);
    // Filter_label1..3 receive the listing's totals text in Load_RideLog_List.
    for (int i = 0; i < 3; ++i) {
        c.Filter_label[static_cast<size_t>(i)] = new QLabel(c.Filter_frame);
        c.Filter_label[static_cast<size_t>(i)]->setObjectName(QString("Filter_label%1").arg(i + 1));
    }
    buildInputFrame();
    for (int i = 0; i < 3; ++i) {
        auto* chart = new PictureBox(inner);
        chart->setObjectName(QString("Chart%1").arg(i + 1));
        c.Chart[static_cast<size_t>(i)] = chart;
        // A click on chart i+1 hands n = i+1 to the owner's bigChart; with none set, nothing
        // happens.
        connect(chart, &PictureBox::clicked, this, [this, i] {
            if (bigChart) bigChart(i + 1);
        });
    }
}

void RW_Log::buildInputFrame() {
    c.Ride_Data_frame = Named(new QGroupBox("Ride Data Input", centralWidget()), "Ride_Data_frame");
    QGroupBox* f = c.Ride_Data_frame;
    Paint(f, kFrameColour);
    auto label = [f](const char* text, const char* name) { return Named(new QLabel(text, f), name); };
    // Every input box gets the box colour and this window as its event filter, so the window's
    // eventFilter sees its events.
    auto box = [this, f](const char* name) {
        auto* e = Named(new QLineEdit(f), name);
        Paint(e, kBoxColour);
        e->installEventFilter(this);
        return e;
    };
    c.RD_Date_label = label("Date  (yymmdd)", "RD_Date_label");
    c.RD_Date_text = box("RD_Date_text");
    c.RD_RouteNum_label = label("Route (AAA123)", "RD_RouteNum_label");
    c.RD_RouteNum_Text = box("RD_RouteNum_Text");
    c.RD_Distance_label = label("Distance (miles)", "RD_Distance_label");
    c.RD_Distance_text = box("RD_Distance_text");
    c.RD_Climbing_label = label("Climbing (feet)", "RD_Climbing_label");
    c.RD_Climbing_text = box("RD_Climbing_text");
    c.RD_Speed_label = label("Speed  (mph)", "RD_Speed_label");
    c.RD_Speed_text = box("RD_Speed_text");
    c.RD_Description_label = label("Description", "RD_Description_label");
    c.RD_Description_text = box("RD_Description_text");
    c.RD_BikeType_label = label("Bike Type :", "RD_BikeType_label");
    const char* const bikes[] = {"Road", "Mountain", "Other"};
    // The three bike buttons share the frame as parent, and Qt makes such radio buttons exclusive,
    // so at most one is checked.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(bikes[i], f);
        b->setObjectName(QString("RD_BikeType%1").arg(i + 1));
        c.RD_BikeType[static_cast<size_t>(i)] = b;
    }
    c.RD_Save_button = Named(new QPushButton("Save / Continue", f), "RD_Save_button");
    c.RD_Cancel_button = Named(new QPushButton("Cancel", f), "RD_Cancel_button");
    c.RD_End_button = Named(new QPushButton("End", f), "RD_End_button");
    connect(c.RD_Save_button, &QPushButton::clicked, this, &RW_Log::RD_Save_button_Click);
    connect(c.RD_Cancel_button, &QPushButton::clicked, this, &RW_Log::RD_Cancel_button_Click);
    connect(c.RD_End_button, &QPushButton::clicked, this, &RW_Log::RD_End_button_Click);
}

void RW_Log::Load() {
    // Both frames start hidden; after a good read the filter frame is shown only when there are
    // rides, and Input_Ride is called otherwise.
    c.Ride_Data_frame->hide();
    c.Filter_frame->hide();
    showUnitLabels();
    // Runs before the log is read, so the fonts, cell size and layout are already set then.
    Character_Size_Click(session_.settings.Character);
    // RideLog_current indexes the settings' RideLog names, so it has to be within that list.
    setWindowTitle(QString::fromStdString(
        "RideLog for " + session_.settings.RideLog[static_cast<size_t>(session_.ridelog.RideLog_current)]));
    const RideLogReadOutcome read = Read_RideLog(session_, platform_);
    // EndProgram and Leave both return before any list is loaded. Leave sets closing_, so a close
    // that follows from ended passes straight through closeEvent.
    if (read == RideLogReadOutcome::EndProgram) {
        if (endProgram) endProgram();
        return;
    }
    if (read == RideLogReadOutcome::Leave) {
        closing_ = true;
        if (ended) ended();
        return;
    }
    Load_Filters();
    Load_RideLog_List();
    if (session_.ridelog.Rides.empty())
        Input_Ride();
    else
        c.Filter_frame->show();
    // Cleared only after a successful load, so filling the window does not count as a change.
    session_.ridelog.RideLog_changed = 0;
}

void RW_Log::Load_Filters() {
    // Signals are blocked while both boxes are cleared and refilled, and each box is left at its
    // first entry; Load reloads the list itself afterwards.
    const QSignalBlocker quietYear(c.Filter_Year), quietKeyword(c.Filter_Keyword);
    c.Filter_Year->clear();
    for (const std::string& e : YearEntries(session_.ridelog.Rides))
        c.Filter_Year->addItem(QString::fromStdString(e));
    c.Filter_Year->setCurrentIndex(0);
    c.Filter_Keyword->clear();
    for (const std::string& e : KeywordEntries(session_.settings))
        c.Filter_Keyword->addItem(QString::fromStdString(e));
    c.Filter_Keyword->setCurrentIndex(0);
}

void RW_Log::Load_RideLog_List() {
    // currentText of the editable keyword box is its edit text, so a keyword typed but not yet
    // entered already filters.
    const RideFilter filter{c.Filter_Year->currentText().toStdString(),
                            c.Filter_Keyword->currentText().toStdString()};
    const RideListing list = ::Load_RideLog_List(session_.ridelog.Rides, filter, session_.settings.Units);
    c.RideLog_List->clear();
    c.RideLog_List->addItems(ToQStringList(list.lines));
    // listRide_ is replaced together with the rows, so row r and List_Ride()[r] always describe
    // the same listing.
    listRide_ = list.List_Ride;
    c.Filter_label[0]->setText(QString::fromStdString(list.label1));
    c.Filter_label[1]->setText(QString::fromStdString(list.label2));
    c.Filter_label[2]->setText(QString::fromStdString(list.label3));
    // With any rows, the last row is selected and scrolled into view; an empty list leaves no
    // selection.
    if (c.RideLog_List->count() > 0) {
        c.RideLog_List->setCurrentRow(c.RideLog_List->count() - 1);
        c.RideLog_List->scrollToBottom();
    }
    Load_Charts();
}

void RW_Log::Load_Charts() {
    DrawSmallCharts(c.Chart, ListLines(), session_, fontSize1_);
}

std::vector<std::string> RW_Log::ListLines() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(c.RideLog_List->count()));
    for (int i = 0; i < c.RideLog_List->count(); ++i)
        lines.push_back(c.RideLog_List->item(i)->text().toStdString());
    return lines;
}

// Enter in the keyword box: a keyword not stored yet becomes the newest one.
void RW_Log::keywordEntered() {
    const QString t = c.Filter_Keyword->currentText();
    // Add_Keyword tells whether it stored the text. Only then are the settings flagged as changed
    // and the items rebuilt from KeywordEntries, with signals blocked.
    if (Add_Keyword(session_.settings, t.toStdString())) {
        session_.Settings_Changed = 1;
        const QSignalBlocker quiet(c.Filter_Keyword);
        c.Filter_Keyword->clear();
        for (const std::string& e : KeywordEntries(session_.settings))
            c.Filter_Keyword->addItem(QString::fromStdString(e));
    }
    // The match is exact and case-sensitive, so "Hill" does not select "hill". When the text isn't
    // found, findText gives -1, which clears the box, and setEditText then puts the typed text
    // back.
    c.Filter_Keyword->setCurrentIndex(
        c.Filter_Keyword->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive));
    c.Filter_Keyword->setEditText(t);
    Load_RideLog_List();
}

void RW_Log::Character_Size_Click(int size) {
    // Out-of-range sizes fall back to 1, so the index into Character_Size below stays within 0..2.
    if (size < 1 || size > 3) size = 1;
    for (QAction* a : menus.Character_Size) a->setChecked(false);
    menus.Character_Size[static_cast<size_t>(size - 1)]->setChecked(true);
    // On a maximized window only the menu check changes; fonts, cell size and layout stay as they
    // were.
    if (isMaximized()) {
        platform_.dialogs.Message("A window size cannot be changed while it is maximized.", MsgButtons::Ok,
                                  MsgIcon::Exclamation, "Routewright Program");
        return;
    }
    const auto [size1, size2] = ScreenFontSizes(session_.settings, size);
    // The cell is measured in the equal-spacing font at its point size, and dividing by twips per
    // pixel gives pixels. For example, a cell 120 twips wide at 15 twips per pixel gives
    // charWidth_ 8.
    const CharCell cell = MeasureCharCell(session_.settings.Font2_name, size2, *this);
    charWidth_ = cell.width / TwipsPerPixelX(*this);
    charHeight_ = cell.height / TwipsPerPixelY(*this);
    fontSize1_ = size1;
    fontSize2_ = size2;
    Fonts_size();
    Form_size();
}

void RW_Log::Fonts_size() {
    const Settings& s = session_.settings;
    const QFont unequal = FontOf(s.Font1_name, fontSize1_);
    const QFont equal = FontOf(s.Font2_name, fontSize2_);
    setFont(unequal);
    // Every child first gets the unequal font, and then the list and the date, route, distance,
    // climbing and speed boxes are switched to the equal font. The order matters, and the
    // description box keeps the unequal font.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(unequal);
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.RideLog_List, c.RD_Date_text, c.RD_RouteNum_Text,
                                         c.RD_Distance_text, c.RD_Climbing_text, c.RD_Speed_text})
        w->setFont(equal);
}

void RW_Log::Form_size() {
    // The window takes the primary screen's available area; with no primary screen, only the
    // layout is redone.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    layOut();
}

void RW_Log::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Every resize places the controls again and redraws the charts at their new size.
    layOut();
}

// Places every control in character cells: the list above the frames at the left two thirds, the three
// charts stacked at the right. A row is at least as high as a text box needs in its font (a bare
// character height cut the boxes' text and, with large characters, left the buttons no room).
void RW_Log::layOut() {
    const double w = charWidth_;
    ensurePolished();  // the boxes' size hints need their style and font
    // Buttons are two rows tall, hence half their hint. For example, charHeight_ 16, a box hint of
    // 22 and a button hint of 30 give h = 22.
    const double h =
        std::max<double>(charHeight_, std::max(c.RD_Date_text->minimumSizeHint().height(),
                                               c.RD_Save_button->minimumSizeHint().height() / 2));
    const QWidget* inner = centralWidget();
    const double iw = inner->width(), ih = inner->height();
    const double listWidth = 0.667 * iw;
    auto place = [](QWidget* widget, double top, double left, double width, double height) {
        widget->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                            static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    };
    // Both frames take the same nine-row rectangle at the foot, and the list gets the height above
    // it, never below 0. With ih 600 and h 22, the frames start at 402 and the list is 402 high.
    place(c.Ride_Data_frame, ih - 9 * h, 0, listWidth, 9 * h);
    place(c.Filter_frame, ih - 9 * h, 0, listWidth, 9 * h);
    place(c.RideLog_List, 0, 0, listWidth, std::max(0.0, ih - 9 * h));
    for (int i = 0; i < 3; ++i)
        place(c.Chart[static_cast<size_t>(i)], i * ih / 3, listWidth, iw - listWidth, ih / 3);

    place(c.RD_Date_label, 1.5 * h, 0.5 * w, 16 * w, h);
    place(c.RD_RouteNum_label, 3 * h, 0.5 * w, 16 * w, h);
    place(c.RD_Date_text, 1.5 * h, 13 * w, 8 * w, h);
    place(c.RD_RouteNum_Text, 3 * h, 13 * w, 8 * w, h);
    const std::array<QLabel*, 3> numberLabels{c.RD_Distance_label, c.RD_Climbing_label, c.RD_Speed_label};
    const std::array<QLineEdit*, 3> numberBoxes{c.RD_Distance_text, c.RD_Climbing_text, c.RD_Speed_text};
    for (size_t i = 0; i < 3; ++i) {
        place(numberLabels[i], (1 + 1.5 * static_cast<double>(i)) * h, 26 * w, 16 * w, h);
        place(numberBoxes[i], (1 + 1.5 * static_cast<double>(i)) * h, 39 * w, 8 * w, h);
    }
    place(c.RD_Description_label, 4.5 * h, 0.5 * w, 12 * w, h);
    place(c.RD_Description_text, 5.5 * h, 0.5 * w, 80 * w, h);
    place(c.RD_BikeType_label, h, 52 * w, 11 * w, h);
    for (size_t i = 0; i < 3; ++i)
        place(c.RD_BikeType[i], (2 + static_cast<double>(i)) * h, 52 * w, 11 * w, h);
    // The buttons end a little above the frame's foot, so rounding never puts their edge below it.
    place(c.RD_Save_button, 6.8 * h, 5 * w, 18 * w, 2 * h);
    place(c.RD_Cancel_button, 6.8 * h, 28 * w, 9 * w, 2 * h);
    place(c.RD_End_button, 6.8 * h, 42 * w, 9 * w, 2 * h);

    place(c.F_Year_label, h, 0.5 * w, 9 * w, h);
    place(c.F_Keyword_label, 2.5 * h, 0.5 * w, 9 * w, h);
    // The combo boxes keep their own hinted height rather than the row height h; only their
    // position and width follow the cells.
    c.Filter_Year->move(static_cast<int>(11 * w), static_cast<int>(h));
    c.Filter_Year->resize(static_cast<int>(10 * w), c.Filter_Year->sizeHint().height());
    c.Filter_Keyword->move(static_cast<int>(11 * w), static_cast<int>(2.5 * h));
    c.Filter_Keyword->resize(static_cast<int>(20 * w), c.Filter_Keyword->sizeHint().height());
    for (size_t i = 0; i < 3; ++i)
        place(c.Filter_label[i], (4 + 1.5 * static_cast<double>(i)) * h, 0.5 * w, 24 * w, h);
    // The charts are redrawn after every layout, since the chart boxes may have changed size.
    Load_Charts();
}

void RW_Log::closeEvent(QCloseEvent* event) {
    // The window's close control ends the option like "End this Option".
    if (!closing_) {
        // The close is refused and handed to End_RideLog; a later close goes through only once
        // closing_ is set.
        event->ignore();
        End_RideLog();
        return;
    }
    QMainWindow::closeEvent(event);
}
