/*
 * Gives a main window's menus keyboard access through underlined letters and F10, and lets Enter
 * press push buttons.
 */
#include "platform/menu_keys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

namespace {

// The letter after a single '&' (a doubled one is a plain ampersand, one before a blank a mistake),
// or nothing.
QChar Mnemonic(const QString& text) {
    // The bound i + 1 < size means a trailing '&' has no letter after it and counts as none.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].isLetterOrNumber() ? text[i + 1].toLower() : QChar();
        // Skips the second '&' of a doubled pair.
        ++i;
    }
    return QChar();
}

// Letters that captions already claim are collected first, so they keep priority. Each submenu
// gets its own set. For example, "File" then "Find" become "&File" and "F&ind".
void GiveMnemonics(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (const QAction* a : actions)
        if (const QChar m = Mnemonic(a->text()); !m.isNull()) used.insert(m);
    for (QAction* a : actions) {
        if (QMenu* sub = a->menu()) GiveMnemonics(sub->actions());
        const QString text = a->text();
        if (a->isSeparator() || text.isEmpty() || !Mnemonic(text).isNull()) continue;
        QString plain = text;
        // The index i walks the escaped text, so the inserted '&' lands before the chosen letter.
        plain.replace("&", "&&");  // a lone ampersand ("Grade & Power") stays a character
        for (int i = 0; i < plain.size(); ++i) {
            const QChar ch = plain[i].toLower();
            if (!ch.isLetterOrNumber() || used.contains(ch)) continue;
            used.insert(ch);
            plain.insert(i, '&');
            a->setText(plain);
            break;
        }
    }
}

}  // namespace

void GiveMenuKeys(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    GiveMnemonics(bar->actions());
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    // F10 opens the first menu that is visible and enabled.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
            bar->setActiveAction(a);
            return;
        }
    });
}

void EnterPressesButtons(QWidget& root) {
    for (QPushButton* b : root.findChildren<QPushButton*>()) b->setAutoDefault(true);
}
