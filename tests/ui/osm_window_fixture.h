#pragma once
// The main window over a region built by the import, and the pointing a rider does on its plan.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/settings_file.h"
#include "common/numtext.h"
#include "osm/region_builder.h"
#include "platform/picture_box.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "routes/ui/save_route_form.h"
#include "routes_window_fixture.h"
#include "sheets/ui/hard_form.h"
#include "views/scaling.h"

class OsmWindowTest : public RoutesWindowTest {
  protected:
    // Skips the example region: each test imports its own.
    void SetUp() override { MainWindowTest::SetUp(); }

    // What rwtool import-osm leaves in a new folder (with `routes` in the routes file), then the program
    // started over it.
    void openImported(const RegionImport& r, const std::string& routes = "") {
        ASSERT_EQ(r.error, "");
        home.write("ROADS3a.LIB", RoadsAText(r.db));
        home.write("ROADS3b.LIB", RoadsBText(r.db));
        home.write("START.LIB", StartFileText(r.db));
        home.write("ONEWAY.LIB", OneWayFileText(r.db));
        home.write("RWv30.INI", IniFileText(Settings()));
        home.write("ROUTES3.LIB", routes);
        startProgram();
    }

    // End, a title and Yes: the route is saved and shown.
    void saveRoute(const std::string& title) {
        QTest::mouseClick(c().End_button, Qt::LeftButton);
        auto* save = form->findChild<Save_Route_Form*>();
        ASSERT_TRUE(save && save->isVisible());
        save->Title_Text->setText(QString::fromStdString(title));
        QTest::mouseClick(save->Yes_button, Qt::LeftButton);
    }

    // Plot, the plan sheet, Plot on the sheet form: the message naming the file written.
    std::string printPlanSheet() {
        fake.dialogs.messages.clear();
        QTimer::singleShot(0, [&] {
            auto* sheet = form->findChild<Hard_Form*>("Hard_Form");
            ASSERT_NE(sheet, nullptr);
            sheet->Hard_Type_Option[0]->click();
            sheet->Hard_Plot_Button->click();
            sheet->Hard_Cancel_Button->click();
        });
        c().Plot_button->click();
        QCoreApplication::processEvents();
        return fake.dialogs.messages.empty() ? std::string() : fake.dialogs.messages.back().text;
    }

    int entryNamed(const std::string& name) const {
        for (int n : session.roads.Road_List)
            if (Trim(session.roads.Road[static_cast<size_t>(n)].Name) == name) return n;
        return 0;
    }
    QPoint onPlan(double x, double y) const {
        const double tpp = form->TwipsPerPixel();
        return QPoint(static_cast<int>(std::lround(To_Plan_X(session.views, x) / tpp)),
                      static_cast<int>(std::lround(To_Plan_Y(session.views, y) / tpp)));
    }
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, c().Plan->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(c().Plan, &move);
    }
    void press(QPoint at) {
        hover(at);
        QTest::mousePress(c().Plan, Qt::LeftButton, {}, at);
        QTest::mouseRelease(c().Plan, Qt::LeftButton, {}, at);
    }
};
