/*
 * The help viewer window, with a search box, a note line and a topic list on the left of a
 * splitter and the topic text on the right. ShowTopic reads the help file again through load,
 * refills the list from the search box, and then shows the asked topic, the index or a message.
 * Clicking or activating a list item and following a link in the text all end in showKey, which
 * shows one topic by key and selects its row. showIndex builds an HTML index whose links carry
 * topic keys as fragments, and clears currentKey_.
 */
#include "platform/help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/textfile.h"

// The Qt::Window flag makes this a top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Routewright Help");
    setObjectName("HelpWindow");
    search_ = new QLineEdit;
    search_->setObjectName("Help_search");
    search_->setPlaceholderText("Search for words");
    list_ = new QListWidget;
    list_->setObjectName("Help_topics");
    note_ = new QLabel;
    note_->setWordWrap(true);
    browser_ = new QTextBrowser;
    browser_->setObjectName("Help_text");
    browser_->setOpenLinks(false);  // links name topics of this file; followLink shows them

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel("Search:"));
    leftLayout->addWidget(search_);
    leftLayout->addWidget(note_);
    leftLayout->addWidget(list_);
    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(browser_);
    // Index 1, the text pane, takes the extra width when the splitter grows, and the left pane
    // keeps its natural size.
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(900, 600);

    // Every change to the search text rebuilds the list; the page in the browser stays as it is.
    connect(search_, &QLineEdit::textChanged, this, [this] { fillList(); });
    // Both a click and an activation show the topic whose key fillList stored in the item's
    // UserRole data.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showKey(item->data(Qt::UserRole).toString().toStdString()); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showKey(item->data(Qt::UserRole).toString().toStdString()); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

// file_ is recorded even when the read fails. A failed read leaves topics_ empty, so the list and
// index are empty too. A file that reads but holds no topics still returns true.
bool HelpWindow::load(const std::string& helpFile) {
    auto text = ReadWholeFile(helpFile);
    file_ = helpFile;
    topics_ = text ? ParseHelpTopics(*text) : std::vector<HelpTopic>{};
    return text.has_value();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::ShowTopic(const std::string& helpFile, const std::string& key) {
    // The file is read again each time, so that an edited help file shows at once; the list beside the
    // text always offers every topic.
    const bool loaded = load(helpFile);
    // Clearing an already empty box emits no textChanged, so the list is also refilled explicitly
    // to match the freshly loaded topics.
    search_->clear();
    fillList();
    if (!loaded) {
        showIndex("Cannot find/open the help file " + helpFile + ".");
    } else if (key.empty()) {
        showIndex("");
        search_->setFocus();
    } else if (FindHelpTopic(topics_, key)) {
        showKey(key);
    } else {
        showIndex("There is no help topic \"" + key + "\".");
    }
    show();
    raise();
    activateWindow();
}

// The index always lists every topic, whatever the search box holds. Keys and titles are
// HTML-escaped, and each link "#key" reaches followLink. An empty note hides the note label.
void HelpWindow::showIndex(const std::string& note) {
    currentKey_.clear();
    note_->setText(QString::fromStdString(note));
    note_->setVisible(!note.empty());
    QString index = "<h2>Help topics</h2><ul>";
    for (const HelpTopic& t : topics_)
        index += "<li><a href=\"#" + QString::fromStdString(t.key).toHtmlEscaped() + "\">" +
                 QString::fromStdString(t.title).toHtmlEscaped() + "</a></li>";
    browser_->setHtml(index + "</ul>");
}

// An unknown key leaves the window as it was. The row is selected only if the current search has
// kept that topic in the list.
void HelpWindow::showKey(const std::string& key) {
    const HelpTopic* t = FindHelpTopic(topics_, key);
    if (!t) return;
    currentKey_ = key;
    note_->hide();
    browser_->setHtml(QString::fromStdString(t->html));
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString().toStdString() == key) list_->setCurrentRow(i);
}

// Rows follow the order SearchHelpTopics returns, and each row keeps its topic key in UserRole.
void HelpWindow::fillList() {
    list_->clear();
    for (const HelpTopic* t : SearchHelpTopics(topics_, search_->text().toStdString())) {
        auto* item = new QListWidgetItem(QString::fromStdString(t->title), list_);
        item->setData(Qt::UserRole, QString::fromStdString(t->key));
    }
}

void HelpWindow::followLink(const QUrl& url) {
    // The fragment is fully decoded so that a key with escaped characters still matches. A link
    // without a known key does nothing, because the browser does not open links itself.
    const std::string key = url.fragment(QUrl::FullyDecoded).toStdString();
    if (FindHelpTopic(topics_, key)) showKey(key);
}
