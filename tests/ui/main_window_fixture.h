#pragma once
// A main window over a temporary copy of the fixture home, with scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "app/ui/main_window.h"
#include "common/session.h"
#include "fake_platform.h"
#include "platform/printers.h"

inline const char* const kFixtureFiles[] = {"RWv30.INI", "ROADS3a.LIB", "ROADS3b.LIB", "START.LIB",
                                            "ROUTES3.LIB"};

// No installed printer: only the built-in PDF printer.
inline PrinterProbe PdfOnlyProbe() {
    return [] { return std::optional<std::vector<PrinterFacts>>(std::vector<PrinterFacts>{}); };
}

// Chooses a menu item as a user can: only when its menu and the item are enabled and visible.
inline bool Choose(QMenu* menu, QAction* item) {
    if (!menu->menuAction()->isEnabled() || !item->isEnabled() || !item->isVisible()) return false;
    item->trigger();
    return true;
}

class MainWindowTest : public ::testing::Test {
  protected:
    TempDir home;
    Session session;
    FakePlatform fake;
    std::unique_ptr<Printers> printers;
    std::unique_ptr<RW_form> form;

    void SetUp() override {
        for (const char* f : kFixtureFiles) home.copyIn(std::string(RW_TEST_DATA) + "/app/" + f, f);
        session.home = home.str();
    }
    void TearDown() override {
        form.reset();  // before the session and platform it refers to
    }

    void makeForm(PrinterProbe probe = PdfOnlyProbe()) {
        printers = std::make_unique<Printers>(session, fake.dialogs, std::move(probe));
        form = std::make_unique<RW_form>(session, fake.platform, *printers);
    }
    StartOutcome start(PrinterProbe probe = PdfOnlyProbe()) {
        makeForm(std::move(probe));
        return form->Load_Form();
    }
    // The fixture settings file with one line replaced.
    void editIni(const std::string& from, const std::string& to) {
        std::string ini = home.read("RWv30.INI");
        const size_t at = ini.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        ini.replace(at, from.size(), to);
        home.write("RWv30.INI", ini);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const RecordedMessage& m : fake.dialogs.messages) out.push_back(m.title + ": " + m.text);
        return out;
    }
};
