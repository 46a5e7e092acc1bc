#pragma once

// Option codes of the main window: the activity that runs (one at a time), 0 when none does.
enum OptionCode : int {
    kOptNone = 0,
    kOptCreate = 3,
    kOptShow = 4,
    kOptRideLog = 9,
    kOptReload = 11,
    kOptCalc = 12,
};

// The step every option starts and ends at, and the main window's idle step.
constexpr int kStepIdle = 0;

// Steps of "Show/Modify Existing Route" (kOptShow).
enum class ShowStep : int {
    Listing = 1,       // the route list is being built
    Waiting = 2,       // waits for a click on the list, the listing, the title box or Select
    Chosen = 3,        // a route line was clicked or a route imported: it is traced or modified next
    StoringTitle = 4,  // an edited title is being stored
};

// Steps of "Create a New Route" (kOptCreate): each even step waits for a choice, the odd step after it
// handles the choice.
enum class CreateStep : int {
    Starting = 1,
    PickArea = 2,
    AreaPicked = 3,
    PickStartRoad = 4,
    StartRoadPicked = 5,
    PickStartCrossing = 6,
    StartCrossingPicked = 7,
    PickNextCrossing = 8,
    NextCrossingPicked = 9,
    SaveDialog = 10,
    Saving = 11,
};

// Steps of the calculations window (kOptCalc) while it is shown.
enum class CalcStep : int {
    Preparing = 1,    // the window is prepared, or the bike editor is open
    Waiting = 2,      // waits for input
    Calculating = 3,  // a calculation was requested
    Showing = 4,      // the program sets check boxes, options or scroll bars: their events do nothing
    SavingBike = 5,   // a bike is being saved
};

// The option each set of steps belongs to.
template <typename Step>
struct OptionOfStep;
template <>
struct OptionOfStep<ShowStep> {
    static constexpr OptionCode value = kOptShow;
};
template <>
struct OptionOfStep<CreateStep> {
    static constexpr OptionCode value = kOptCreate;
};
template <>
struct OptionOfStep<CalcStep> {
    static constexpr OptionCode value = kOptCalc;
};
