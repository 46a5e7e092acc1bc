#pragma once
// Checks that a window's menus can be reached from the keyboard: every menu and item has its own
// underlined letter, F10 opens the first menu and Alt with a menu's letter opens that menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The letter underlined in a caption, lower case; 0 when there is none.
inline QChar Mnemonic(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Every captioned menu and item of `actions` has its own letter among its siblings, except items the
// rider's own titles caption (`riderTitled`).
inline void ExpectMnemonics(const QList<QAction*>& actions, const std::string& where,
                            const std::vector<QAction*>& riderTitled = {}) {
    std::set<QChar> seen;
    for (QAction* a : actions) {
        if (QMenu* sub = a->menu())
            ExpectMnemonics(sub->actions(), where + " > " + a->text().toStdString(), riderTitled);
        if (a->isSeparator() || a->text().isEmpty()) continue;
        if (std::find(riderTitled.begin(), riderTitled.end(), a) != riderTitled.end()) continue;
        const QChar m = Mnemonic(a->text());
        EXPECT_FALSE(m.isNull()) << where << ": " << a->text().toStdString();
        EXPECT_TRUE(seen.insert(m).second) << where << ": " << a->text().toStdString() << " repeats a letter";
    }
}

// F10 opens the first menu, Alt and a menu's letter that menu.
inline void ExpectMenuKeys(QMainWindow& w, const std::string& where) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << where;
    QMenuBar* bar = w.menuBar();
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), bar->actions().front()) << where << ": F10";
    EXPECT_NE(QApplication::activePopupWidget(), nullptr) << where << ": F10";
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QAction* last = bar->actions().back();
    QTest::keyClick(&w, Mnemonic(last->text()).toLatin1(), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), last->menu()) << where << ": Alt+letter";
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}
