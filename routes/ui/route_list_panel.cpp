/*
 * Runs the Show/Modify route list from the main window's controls. A click on a sort button, the
 * reverse check box or a filter button reads the frames into state_, builds the listing with
 * ListRoutes, fills Route_list and leaves the session at ShowStep::Waiting. A filter that needs a
 * choice first fills F_list with road or start-location names. A click, Enter or a type-ahead
 * match in F_list then applies the choice and rebuilds the list. Relist and SelectRow change
 * Route_list with its signals blocked. The click and key handlers do nothing unless the session's
 * option is kOptShow.
 */
#include "routes/ui/route_list_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>
#include <cctype>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/qt_strings.h"

namespace {

// Button i of Sort_opt stands for kSortKeys[i], so this order must match the buttons' order.
constexpr std::array<RouteSortKey, 3> kSortKeys = {RouteSortKey::Mileage, RouteSortKey::Climbing,
                                                   RouteSortKey::Number};
// Routes_opt[i] stands for kFilters[i], both in the constructor's connections and in readFrames.
constexpr std::array<RouteFilter, 3> kFilters = {RouteFilter::All, RouteFilter::IncludeRoad,
                                                 RouteFilter::StartLocation};

bool isHeader(const QString& line) {
    return line.startsWith('<');
}

// F_list keeps its lines in the order riders look names up: the header in angle brackets first, then
// the names without regard to letter case.
class ChoiceLine : public QListWidgetItem {
  public:
    using QListWidgetItem::QListWidgetItem;
    // Names equal but for case fall back to the exact text, so the order stays strict. For
    // example, "<Roads>" sorts before "apple", "apple" before "Banana", and "ABC" before "abc".
    bool operator<(const QListWidgetItem& other) const override {
        const QString a = text();
        const QString b = other.text();
        if (isHeader(a) != isHeader(b)) return isHeader(a);
        const QString ua = a.toUpper();
        const QString ub = b.toUpper();
        return ua != ub ? ua < ub : a < b;
    }
};

// Checks the event type before the cast, so any other event returns false.
bool isEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

RouteListPanel::RouteListPanel(OptionHost& host) : QObject(host.HostWindow()), host_(host) {
    MainControls& c = host.Controls();
    for (QRadioButton* sort : c.Sort_opt)
        connect(sort, &QRadioButton::clicked, this, &RouteListPanel::rebuildOnClick);
    connect(c.Sort_check, &QCheckBox::clicked, this, &RouteListPanel::rebuildOnClick);
    // i is captured by value, so each button reports its own filter.
    for (size_t i = 0; i < kFilters.size(); ++i)
        connect(c.Routes_opt[i], &QRadioButton::clicked, this, [this, i] { filterClicked(kFilters[i]); });
    connect(c.F_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fListClicked(host_.Controls().F_list->row(item)); });
    // Enter in F_list and each key typed in Routes_Text reach eventFilter before the widget
    // handles them.
    c.F_list->installEventFilter(this);
    c.Routes_Text->installEventFilter(this);
}

// The flag stays in state_ for later list clicks; Build then moves the session on to Waiting.
void RouteListPanel::Start(int modifyFlag) {
    host_.session().Enter(ShowStep::Listing);
    state_.Modify_Flag = modifyFlag;
    Build();
    TakeFocus();
}

// The rider can move through the list with the arrow keys and choose with Enter at once.
void RouteListPanel::TakeFocus() {
    host_.Controls().Route_list->setFocus(Qt::OtherFocusReason);
}

// If no button of a group is checked, the earlier value in state_ stands.
void RouteListPanel::readFrames() {
    const MainControls& c = host_.Controls();
    for (size_t i = 0; i < kSortKeys.size(); ++i)
        if (c.Sort_opt[i]->isChecked()) state_.sort = kSortKeys[i];
    state_.reverse = c.Sort_check->isChecked();
    for (size_t i = 0; i < kFilters.size(); ++i)
        if (c.Routes_opt[i]->isChecked()) state_.filter = kFilters[i];
}

// readFrames runs first, so the listing follows the buttons as they are checked at this moment.
void RouteListPanel::Build() {
    MainControls& c = host_.Controls();
    readFrames();
    Session& s = host_.session();
    s.helpKey = "Show";
    const RouteListing listing = ListRoutes(s.routes, state_, s.settings.Units);
    s.Enter(ShowStep::Waiting);
    c.Route_list->clear();
    c.Route_list->addItems(ToQStringList(listing.lines));
    ShowList();
}

void RouteListPanel::ShowList() {
    MainControls& c = host_.Controls();
    host_.SetOptionMenusEnabled(false);
    c.End_button->show();
    c.Label1->setText(QString::fromStdString(RouteListLabel(state_)));
    c.Label2->clear();
    c.Route_list->show();
    c.Routes_frame->show();
    // F_list shows only for a filter that still needs a road or start chosen.
    c.F_list->setVisible(state_.filter != RouteFilter::All);
}

void RouteListPanel::Relist() {
    const Session& s = host_.session();
    QListWidget* list = host_.Controls().Route_list;
    const auto& order = s.routes.Route_Order;
    // Signals are blocked, so rewriting the texts is not taken as a new selection.
    const QSignalBlocker quiet(list);
    // Row 0 is the header; each further row shows the route Route_Order names for it.
    for (int row = 1; row < list->count() && row < static_cast<int>(order.size()); ++row) {
        const int index = order[static_cast<size_t>(row)];
        // An index outside 1..Route_Count leaves that row's text as it was.
        if (index < 1 || index > s.routes.Route_Count()) continue;
        list->item(row)->setText(QString::fromStdString(RouteListLine(s.routes.At(index), s.settings.Units)));
    }
}

// Slot 0 matches the header row, so the search starts at 1 and returns the first match. For
// example, Route_Order {x, 5, 2} and routeIndex 2 give row 2.
int RouteListPanel::RowOf(int routeIndex) const {
    const auto& order = host_.session().routes.Route_Order;
    for (size_t k = 1; k < order.size(); ++k)
        if (order[k] == routeIndex) return static_cast<int>(k);
    return -1;
}

void RouteListPanel::SelectRow(int row) {
    QListWidget* list = host_.Controls().Route_list;
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
    // A row of -1 has no item, so the list is not scrolled.
    if (QListWidgetItem* item = list->item(row)) list->scrollToItem(item);
}

// A sort option or "Reverse order": the list follows at once.
void RouteListPanel::rebuildOnClick() {
    Session& s = host_.session();
    if (s.Opt != kOptShow) return;
    s.Enter(ShowStep::Listing);
    Build();
}

void RouteListPanel::filterClicked(RouteFilter filter) {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    if (s.Opt != kOptShow) return;
    // Each change of filter starts a fresh choice, so a stale road or start never filters unseen.
    state_.filter = filter;
    state_.Filter_Road = 0;
    state_.Filter_Start.clear();
    // All needs no choice, so the filter widgets are hidden and the list is rebuilt at once.
    if (filter == RouteFilter::All) {
        c.F_list->hide();
        c.Routes_Text->hide();
        s.Enter(ShowStep::Listing);
        Build();
        return;
    }
    // The other filters only fill F_list here; Route_list keeps its lines until a choice is made
    // there.
    const auto lines = filter == RouteFilter::IncludeRoad ? RoadChoiceLines(host_.session().roads)
                                                          : StartLocationLines(host_.session().roads);
    c.F_list->clear();
    // Each line is a ChoiceLine, so any sorting of F_list puts headers first and ignores case.
    for (const std::string& line : lines) new ChoiceLine(QString::fromStdString(line), c.F_list);
    c.F_list->scrollToTop();
    c.Routes_Text->clear();
    c.Routes_Text->show();
    c.Routes_Text->setFocus();
    c.F_list->show();
}

// Row i of F_list becomes lines[i], so rows given to ApplyFilterChoice and indexes from
// FindTypeAhead refer to the same lines.
std::vector<std::string> RouteListPanel::fLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < host_.Controls().F_list->count(); ++i)
        lines.push_back(host_.Controls().F_list->item(i)->text().toStdString());
    return lines;
}

void RouteListPanel::fListClicked(int row) {
    Session& s = host_.session();
    if (s.Opt != kOptShow) return;
    // The frames are read again, so the rebuild uses the sort buttons as they are now.
    readFrames();
    // If ApplyFilterChoice refuses the row, Route_list stays as it is.
    if (!ApplyFilterChoice(state_, fLines(), row)) return;
    s.Enter(ShowStep::Listing);
    Build();
}

// Runs before the key reaches the box: the search uses the text the box is about to hold.
void RouteListPanel::typeAhead(const QKeyEvent& key) {
    const bool backspace = key.key() == Qt::Key_Backspace;
    const std::string typed = key.text().toStdString();
    // Names are plain ASCII; other keys reach the box without a search.
    if (!backspace && (typed.size() != 1 || !std::isprint(static_cast<unsigned char>(typed[0])))) return;
    const std::string text = TypeAheadText(host_.Controls().Routes_Text->text().toStdString(),
                                           backspace ? '\0' : typed[0], backspace);
    const TypeAheadMatch match = FindTypeAhead(fLines(), text);
    // With no match, the selection and the list are left alone.
    if (match.index < 0) return;
    QListWidget* list = host_.Controls().F_list;
    list->setCurrentRow(match.index);
    // The row scrolled to the top may differ from the row selected.
    list->scrollToItem(list->item(match.topIndex), QAbstractItemView::PositionAtTop);
    // A match applies the filter at once, as a click on that line would.
    fListClicked(match.index);
}

bool RouteListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Outside Show, every event passes through untouched.
    if (host_.session().Opt != kOptShow) return QObject::eventFilter(watched, event);
    if (watched == host_.Controls().Routes_Text && event->type() == QEvent::KeyPress) {
        // No true is returned, so the key still reaches the box after the search.
        typeAhead(*static_cast<QKeyEvent*>(event));
    } else if (watched == host_.Controls().F_list && isEnterKey(event)) {
        fListClicked(host_.Controls().F_list->currentRow());
        // Enter in F_list is consumed here and chooses the current row.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
