#pragma once
#include <array>
#include <memory>
#include <string>

#include "common/colour.h"
#include "common/layout_state.h"
#include "common/map_state.h"
#include "common/option_steps.h"
#include "common/ride_log.h"
#include "common/road_model.h"
#include "common/route_build_state.h"
#include "common/route_model.h"
#include "common/settings.h"
#include "common/sheet_state.h"
#include "common/track.h"
#include "common/view_state.h"

// The calculator's values and choices (calc/calc_state.h), made when its window is first loaded.
struct CalcState;

// Printer state found at start-up.
struct PrinterState {
    int Printer_Present = 0;
    int Print_Orientation = 1;  // 1 portrait, 2 landscape
    float Printer_Scale = 1;
};

// Everything the program holds while it runs, owned by the application and passed by reference.
struct Session {
    std::string home;  // the program's home directory, ending in "/"
    Settings settings;
    RoadDatabase roads;
    RouteTable routes;
    TrackState track;       // the route the Show option traced: shown, printed and exported
    RouteBuilder building;  // the route under construction (Create, and Modify once a route is loaded)
    ViewState views;        // scalings and view settings of the plan and profile pictures
    LayoutState layout;
    RideLogState ridelog;  // the ride log whose window is open
    SheetState sheets;     // listing files chosen in the route sheet window
    MapState map;          // the map tiles behind the plan

    // The running option and its step. Only window code (ui/) changes them; the numbers are those of
    // the option's step enum (option_steps.h).
    int Opt = kOptNone;
    int Opt_Step = kStepIdle;
    int Settings_Changed = 0;
    int Routes_Changed = 0;
    PrinterState printer;
    std::array<Rgb, 19> Chart_Color{};
    std::string helpKey = "Introduction";
    std::shared_ptr<CalcState> calc;

    // The trace the running option shows: the route under construction while one is built, else the
    // route shown. Drawings take it from here, so one option's track never leaks into another's picture.
    const TrackState& WorkingTrack() const { return Opt == kOptCreate ? building.track : track; }

    // Data file path: the settings' data directory followed by `name`, resolved on this system.
    std::string DataPath(const std::string& name) const;
    std::string ListingPath(const std::string& name) const;

    // Whether the option of `step` runs and is at that step.
    template <typename Step>
    bool At(Step step) const {
        return Opt == OptionOfStep<Step>::value && Opt_Step == static_cast<int>(step);
    }
    // Moves to a step of an option, starting that option when another one ran.
    template <typename Step>
    void Enter(Step step) {
        Opt = OptionOfStep<Step>::value;
        Opt_Step = static_cast<int>(step);
    }
};
