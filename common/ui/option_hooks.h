#pragma once
#include <functional>
#include <string>

// What the main window calls into the options that other parts of the program provide. A hook left
// empty makes its command do nothing. The window itself checks that no option runs before it calls a
// hook that starts one.
struct OptionHooks {
    // "Routes" menu: each sets Opt and Opt_Step as its option starts.
    std::function<void()> Show_Existing_Route;
    std::function<void()> Modify_Existing_Route;
    std::function<void()> Create_a_New_Route;
    // Opens the loop window; the option starts once a loop is shown on the plan.
    std::function<void()> Suggest_a_Loop;
    std::function<void()> Import_a_Route;
    std::function<void()> Export_a_Route;
    // Called after End when an option was running.
    std::function<void()> Reload_Routes_File;
    // End during route creation at CreateStep::PickNextCrossing, SaveDialog or Saving finishes the route
    // instead of resetting the window.
    std::function<void()> Create_route;
    // A Route_list click while "Modify Existing Route" runs (ShowStep::Chosen): modifies the selected route.
    std::function<void()> Modify_route;

    // Option 12, "Calculations" > "Routewright Calculations".
    std::function<void()> Routewright_Calculations;
    // Option 9 with ride log `index` (1-based; the last item starts a new ride log).
    std::function<void(int index)> RideLog;

    // After the window was laid out again (a resize, another character size): the running option
    // redraws what its pictures showed.
    std::function<void()> Layout_Changed;

    // After the rider chose other units: what the running option shows is shown again in them.
    std::function<void()> Units_Changed;

    // The predicted time of a stretch marked on the Big profile, at the prediction panel's pace.
    std::function<std::string(double miles, double feet)> Stretch_Time;

    // Start-up: the windows loaded hidden beside the Big window (the calculations window is loaded with
    // Opt = 12), and the map data when Settings.Topomaps is 1.
    std::function<void()> Load_Hard_Form;
    std::function<void()> Load_Calc_Form;
    std::function<void()> TOPO_Load;

    // The map over the plan. Show_Map shows it when it is loaded (route creation shows the plan);
    // Map_Roads_Changed has the roads drawn on the tiles again after the shown roads changed.
    std::function<void()> Show_Map;
    std::function<void()> Map_Roads_Changed;
    // Route creation on the map: a tile's mouse move (press false) or left press, at pixel (px, py) of
    // the plan box, for the map point that lies at (planX, planY) in twips of the plan's own drawing.
    std::function<void(int px, int py, double planX, double planY, bool press)> Map_Pointer;
};
