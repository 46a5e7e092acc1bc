#pragma once

struct Session;
struct Platform;

enum class RoutesSaveOutcome {
    Unchanged,  // Routes_Changed was 0: nothing to write
    Written,
    Declined,  // Cancel in the backup question: nothing written, by the user's choice
    Failed,    // the write failed and was reported; Routes_Changed stays 1
};

// Writes the routes file (asking about the backup first) when the routes changed since the last write,
// and tells a Cancel apart from a failure: leaving the program goes on after a Cancel, not after a failure.
RoutesSaveOutcome SaveChangedRoutes(Session& session, Platform& platform);
