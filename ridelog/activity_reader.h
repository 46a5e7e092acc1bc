#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/problem.h"

// Activity files from bike computers and phones: GPX 1.0/1.1 tracks and TCX activities (or courses),
// plain or gzip-compressed, read as a stream; FIT files through gpsbabel.

// One recorded point: position in degrees (longitude east positive), elevation in metres, time in
// seconds since 1970-01-01 UTC and distance where the file has them.
struct ActivityPoint {
    double lat = 0;
    double lon = 0;
    std::optional<double> metres;
    std::optional<double> seconds;
    std::optional<double> distanceMetres;  // the device's own distance from the start (TCX), where given
};

struct Activity {
    std::string title;  // the file's own name of the track or course; empty when it has none
    std::vector<ActivityPoint> points;
};

// A file's activity, or the problem whose text says why it is refused ("damaged: ...", "not a GPX or TCX
// file", ...).
using ActivityRead = Result<Activity>;

// More points than a day's ride recorded every second: a file beyond it is refused, not read on.
constexpr size_t kMaxActivityPoints = 200000;
// The most text one activity file unpacks to; a larger one is refused (a compressed file that unpacks
// to far more than a day's ride is no ride).
constexpr size_t kMaxActivityBytes = 256u << 20;

// Reads GPX or TCX text fed in pieces of any size.
class ActivityParser {
  public:
    ActivityParser();
    ~ActivityParser();
    ActivityParser(const ActivityParser&) = delete;
    ActivityParser& operator=(const ActivityParser&) = delete;

    // False once the text is refused; Finish() then says why.
    bool Feed(const char* data, size_t size);
    // The end of the text: the activity, or why not.
    ActivityRead Finish();

    struct State;

  private:
    State* state_;
};

// The activity of a GPX or TCX text in memory.
ActivityRead ReadActivityText(const std::string& text);

// The activity of a file: ".fit" (any case) through gpsbabel, anything else as GPX or TCX text,
// unpacked first when it is gzip-compressed.
ActivityRead ReadActivityFile(const std::string& path);

// Seconds since 1970-01-01 UTC of an ISO 8601 time ("2026-05-02T07:15:03Z", fractions and a "+02:00"
// offset allowed; without a zone it is taken as UTC); nothing for anything else.
std::optional<double> IsoSeconds(const std::string& text);
