/*
 * Puts a "GPS..." button in Undo's place and writes the shown stored route to a GPX or TCX file.
 * An event filter on Plot and Undo sends their placement events to follow. follow copies Undo's
 * geometry and shows the button only under the Show option, while Plot is visible and Undo is
 * hidden. A click runs SaveShownRoute. It proposes a file named from the route number and asks for
 * a path. It then passes the route, the pace scroll value and the units to WriteBikeFile, and
 * reports the outcome in a message box.
 */
#include "routes/ui/bike_export.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "common/ui/placement_events.h"
#include "routes/bike_files.h"
#include "routes/tcx_course.h"

namespace {

// Description and pattern pairs separated by "|", as the file dialog receives them.
const char* const kFilter = "GPX track and turns (*.gpx)|*.gpx|TCX course with turn cues (*.tcx)|*.tcx";

}  // namespace

BikeExport::BikeExport(OptionHost& host)
    : QObject(host.HostWindow()), host_(host), button_(new QPushButton("GPS...", host.inner())) {
    button_->setObjectName("Bike_button");
    button_->setToolTip("Save this route for a bike computer (GPX or TCX course)");
    // Hidden until a placement event of Plot or Undo lets follow decide.
    button_->hide();
    connect(button_, &QPushButton::clicked, this, [this] { SaveShownRoute(); });
    // Plot shows and hides with the shown route; Undo's place moves with the layout.
    for (QWidget* w : {static_cast<QWidget*>(host.Controls().Plot_button),
                       static_cast<QWidget*>(host.Controls().Undo_button)})
        w->installEventFilter(this);
}

bool BikeExport::eventFilter(QObject* watched, QEvent* event) {
    if (ChangesPlacement(event)) follow();
    // The event goes on unchanged; the filter only watches it.
    return QObject::eventFilter(watched, event);
}

void BikeExport::follow() {
    const MainControls& c = host_.Controls();
    const Session& s = host_.session();
    button_->setGeometry(c.Undo_button->geometry());
    const bool routeShown = s.Opt == kOptShow && c.Plot_button->isVisible() && !c.Undo_button->isVisible();
    button_->setVisible(routeShown);
    // Raised over Undo, whose geometry it shares.
    if (routeShown) button_->raise();
}

bool BikeExport::SaveShownRoute() {
    Session& s = host_.session();
    const int route = s.track.Cur_Route;
    // A Cur_Route outside 1 to Route_Count means no stored route is shown; nothing is asked or
    // written.
    if (route < 1 || route > s.routes.Route_Count()) return false;
    const std::string proposed = s.ListingPath(Trim(s.routes.At(route).Number) + ".gpx");
    std::error_code ec;
    // A failure to create the folder only lands in ec; the dialog still opens with the proposed
    // path.
    std::filesystem::create_directories(std::filesystem::path(proposed).parent_path(), ec);
    Dialogs& dialogs = host_.platform().dialogs;
    const auto chosen = dialogs.SaveFile("Save for bike computer", proposed, kFilter);
    if (!chosen || chosen->empty()) return false;
    // The path WithBikeExtension returns is the one written and named in both messages.
    const std::string path = WithBikeExtension(*chosen);
    const Outcome written = WriteBikeFile(s.roads, s.routes, route, host_.Controls().Pace_scroll->value(),
                                          CourseToday(), path, s.settings.Units);
    if (!written.ok()) {
        dialogs.Message("The route could not be saved as " + path + ":\n" + written.problem().text,
                        MsgButtons::Ok, MsgIcon::Exclamation, kDefaultTitle);
        return false;
    }
    dialogs.Message("Route " + Trim(s.routes.At(route).Number) + " saved for the bike computer as\n" + path,
                    MsgButtons::Ok, MsgIcon::Information, kDefaultTitle);
    return true;
}
