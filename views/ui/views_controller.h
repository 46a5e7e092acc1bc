#pragma once

class OptionHost;

// Connects the plan and profile pictures of the main window and the Big window: while a route is shown
// (option 4) a press on the plan opens the big plan and a click on the profile the big profile; presses
// in the big views show the read-out until the button is released.
void AttachViewsController(OptionHost& host);
