#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/problem.h"
#include "common/ride_log.h"

// Ride log n is "RIDELOG<n>.LIB" in the data directory, its backup "RIDELOG<n>.BAK".
std::string RideLogFileName(int n);
std::string RideLogBackupName(int n);

// The rides of a ride log file. Every line after the header is a ride, whatever it holds: short and
// empty lines give blank fields, letters in a number column give 0. Reading stops after kMaxRides
// rides (`full`). `notes` names the lines (1-based, as an editor counts) whose numbers cannot be written back
// in their columns and the lines the writer would change (a blank line, a digit in a number's blank first
// column, columns shifted by a short date).
struct RideLogParse {
    std::vector<Ride> rides;
    bool full = false;
    std::vector<Problem> notes;
};

// Reads the lines of a ride log file (line ends already removed); line 1 is the header.
RideLogParse ParseRideLogLines(const std::vector<std::string>& lines);

// One ride from its line: date columns 1-6, bike column 8, miles 10-14, feet 16-21, speed 23-26,
// description from column 28.
Ride ReadRideLine(const std::string& line);

// Why a ride cannot be written so that it reads back unchanged (a number too wide for its columns, a
// line break in a text); nothing when it can.
std::optional<std::string> RideWriteProblem(const Ride& ride);

// The fixed columns of a ride before its description: date, blank, bike, miles "F6.1", feet "F7.0",
// speed "F5.1" (26 characters). A number that does not fit is shown as stars of its field's width,
// so the columns after it stay in place.
std::string RideNumberColumns(const Ride& ride);

// The file line of a ride: its number columns, a blank, the description.
std::string RideFileLine(const Ride& ride);

// The whole file as the writer leaves it: "Ridelog File for " and the title, then one line per ride,
// every line ended by CR LF.
std::string RideLogFileText(const std::string& title, const std::vector<Ride>& rides);

// The header a new log's file gets: "RideLog File for " and the rider's name, CR LF.
std::string NewRideLogFileText(const std::string& name);

// The first item of a header line: the text up to the first comma, enclosing quotes removed.
std::string HeaderItem(const std::string& line);
