/*
 * Reads a ride's track points and title from GPX or TCX XML through expat, whose callbacks pass
 * element starts, ends and text to ActivityParser::State; the root element fixes the format, and
 * the first problem stops parsing. Text is fed in pieces through Feed, and then Finish is called
 * once. ReadActivityFile refuses anything but a regular file, hands FIT files to gpsbabel and
 * parses its GPX, and streams other files through zlib into a parser.
 */
#include "ridelog/activity_reader.h"

#include <expat.h>
#include <unistd.h>
#include <zlib.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/child_process.h"
#include "common/file_read.h"
#include "common/path_resolve.h"

namespace {

// Fixed by the root element; with Unknown, end() ignores everything.
enum class Kind { Unknown, Gpx, Tcx };

// Element texts longer than this are no times, heights, coordinates or names: the rest is dropped.
constexpr size_t kMaxTextChars = 256;
// The read buffer size and the most handed to XML_Parse at once, whose length is an int.
constexpr size_t kChunkBytes = 1 << 16;

// The name without a namespace prefix ("gpxtpx:hr" -> "hr").
std::string localName(const XML_Char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The whole text must be one finite number, with spaces around it allowed: " 12.5 " gives 12.5,
// while "12m", an empty text, "inf" and "nan" give nothing.
std::optional<double> number(const std::string& text) {
    const char* begin = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

}  // namespace

struct ActivityParser::State {
    XML_Parser parser = nullptr;
    Kind kind = Kind::Unknown;
    int depth = 0;
    std::string problem;
    Activity activity;
    std::string text;  // the text of the element being read
    // True only while the element just started is listed in kTexts and no child has started since,
    // so only leaf texts count.
    bool keepText = false;
    bool inPoint = false;  // inside a GPX trkpt or a TCX Trackpoint
    bool inTrack = false;  // inside a GPX trk or a TCX Activity/Course
    // Set once a non-empty track name is kept; an empty name leaves the title open for a later
    // one.
    bool titled = false;
    ActivityPoint point;
    bool hasLat = false, hasLon = false;
    size_t bytes = 0;

    // Only the first reason is kept. The stopped parser makes the running XML_Parse return an
    // error, which Feed then sees as already explained.
    void refuse(const std::string& why) {
        if (problem.empty()) problem = why;
        XML_StopParser(parser, XML_FALSE);
    }

    void start(const std::string& name, const XML_Char** attrs) {
        ++depth;
        if (depth == 1) {
            kind = name == "gpx" ? Kind::Gpx : name == "TrainingCenterDatabase" ? Kind::Tcx : Kind::Unknown;
            if (kind == Kind::Unknown) refuse("not a GPX or TCX file (its first element is <" + name + ">)");
            return;
        }
        keepText = false;
        if (kind == Kind::Gpx ? name == "trk" : (name == "Activity" || name == "Course")) inTrack = true;
        if (kind == Kind::Gpx && name == "trkpt") {
            beginPoint();
            // Attributes come as name/value pairs ended by a null. A lat or lon that is no number
            // leaves its flag unset, so endPoint refuses the file.
            for (const XML_Char** a = attrs; a && *a; a += 2) {
                const std::string attr = localName(a[0]);
                const auto value = number(a[1]);
                if (attr == "lat" && value) point.lat = *value, hasLat = true;
                if (attr == "lon" && value) point.lon = *value, hasLon = true;
            }
            return;
        }
        if (kind == Kind::Tcx && name == "Trackpoint") {
            beginPoint();
            return;
        }
        static const char* const kTexts[] = {
            "ele",  "time",          "name", "AltitudeMeters", "Time", "LatitudeDegrees", "LongitudeDegrees",
            "Name", "DistanceMeters"};
        // Text of elements not listed is never kept; emptying it at each start keeps only this
        // element's text.
        for (const char* t : kTexts) keepText = keepText || name == t;
        text.clear();
    }

    void beginPoint() {
        inPoint = true;
        point = ActivityPoint{};
        hasLat = hasLon = false;
    }

    void end(const std::string& name) {
        --depth;
        if (kind == Kind::Unknown) return;
        // pointText runs before endPoint, so the point is complete when it is stored.
        if (inPoint && keepText) pointText(name);
        if (!inPoint && keepText && inTrack && !titled && (name == "name" || name == "Name")) {
            activity.title = text;
            titled = !text.empty();
        }
        keepText = false;
        if ((kind == Kind::Gpx && name == "trkpt") || (kind == Kind::Tcx && name == "Trackpoint")) endPoint();
        if (kind == Kind::Gpx ? name == "trk" : (name == "Activity" || name == "Course")) inTrack = false;
    }

    void pointText(const std::string& name) {
        if (name == "ele" || name == "AltitudeMeters") {
            point.metres = number(text);
            if (!point.metres) refuse("damaged: the height \"" + text + "\" is no number");
        } else if (name == "time" || name == "Time") {
            point.seconds = IsoSeconds(text);
            if (!point.seconds) refuse("damaged: the time \"" + text + "\" is no time");
        } else if (name == "DistanceMeters") {
            point.distanceMetres = number(text);
            if (!point.distanceMetres) refuse("damaged: the distance \"" + text + "\" is no number");
        } else if (name == "LatitudeDegrees" || name == "LongitudeDegrees") {
            // The second letter tells them apart: "La" is latitude, "Lo" is longitude.
            const auto value = number(text);
            if (!value) refuse("damaged: the coordinate \"" + text + "\" is no number");
            (name[0] == 'L' && name[1] == 'a' ? point.lat : point.lon) = value.value_or(0);
            (name[1] == 'a' ? hasLat : hasLon) = true;
        }
    }

    // A latitude beyond ±90 or a longitude beyond ±180 is refused. The 200,000th point is still
    // stored, and the next one refuses the file.
    void endPoint() {
        inPoint = false;
        // A TCX point may carry only heart rate or cadence: it has no place on the map.
        if (!hasLat || !hasLon) {
            if (kind == Kind::Gpx) refuse("damaged: a track point without latitude and longitude");
            return;
        }
        if (std::fabs(point.lat) > 90 || std::fabs(point.lon) > 180)
            return refuse("damaged: a track point off the earth");
        if (activity.points.size() >= kMaxActivityPoints)
            return refuse("more than " + std::to_string(kMaxActivityPoints) + " track points");
        activity.points.push_back(point);
    }
};

namespace {

using State = ActivityParser::State;

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attrs) {
    static_cast<State*>(data)->start(localName(name), attrs);
}
void XMLCALL onEnd(void* data, const XML_Char* name) {
    static_cast<State*>(data)->end(localName(name));
}
void XMLCALL onText(void* data, const XML_Char* s, int len) {
    auto* st = static_cast<State*>(data);
    if (!st->keepText || len <= 0) return;
    // Expat may hand one element's text over in several calls, so the cap counts what is already
    // held: with 250 held and 10 arriving, 6 are appended.
    const size_t room = st->text.size() < kMaxTextChars ? kMaxTextChars - st->text.size() : 0;
    st->text.append(s, std::min(room, static_cast<size_t>(len)));
}
// Entities declared inside a file can expand without end; activity files never declare any.
void XMLCALL onEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<State*>(data)->refuse("damaged: it declares entities");
}

}  // namespace

ActivityParser::ActivityParser() : state_(new State) {
    state_->parser = XML_ParserCreate(nullptr);
    XML_SetUserData(state_->parser, state_);
    XML_SetElementHandler(state_->parser, onStart, onEnd);
    XML_SetCharacterDataHandler(state_->parser, onText);
    XML_SetEntityDeclHandler(state_->parser, onEntity);
}

ActivityParser::~ActivityParser() {
    XML_ParserFree(state_->parser);
    delete state_;
}

bool ActivityParser::Feed(const char* data, size_t size) {
    if (!state_->problem.empty()) return false;
    // Bytes are counted before parsing, so the piece that passes the limit is refused unparsed;
    // the message gives kMaxActivityBytes in MB, which is 256.
    state_->bytes += size;
    if (state_->bytes > kMaxActivityBytes) {
        state_->problem = "larger than " + std::to_string(kMaxActivityBytes >> 20) + " MB unpacked";
        return false;
    }
    while (size > 0) {
        const int piece = static_cast<int>(std::min(size, kChunkBytes));
        // On an error the loop breaks before size is reduced, so size > 0 below means text was
        // left unparsed.
        if (XML_Parse(state_->parser, data, piece, XML_FALSE) != XML_STATUS_OK) break;
        data += piece;
        size -= static_cast<size_t>(piece);
    }
    if (size > 0 && state_->problem.empty())
        state_->problem = std::string("damaged: ") + XML_ErrorString(XML_GetErrorCode(state_->parser)) +
                          " at line " + std::to_string(XML_GetCurrentLineNumber(state_->parser));
    return state_->problem.empty();
}

ActivityRead ActivityParser::Finish() {
    // The final parse with isFinal set reports a document cut off before its root element closes.
    if (state_->problem.empty() && XML_Parse(state_->parser, "", 0, XML_TRUE) != XML_STATUS_OK)
        state_->problem = std::string("damaged: ") + XML_ErrorString(XML_GetErrorCode(state_->parser)) +
                          " at line " + std::to_string(XML_GetCurrentLineNumber(state_->parser));
    if (state_->problem.empty() && state_->kind == Kind::Unknown) state_->problem = "not a GPX or TCX file";
    if (state_->problem.empty() && state_->activity.points.empty()) state_->problem = "no track points";
    // Problems carry no path here. The activity is moved out, so Finish gives it only once.
    if (!state_->problem.empty()) return Problem{"", 0, state_->problem};
    return std::move(state_->activity);
}

ActivityRead ReadActivityText(const std::string& text) {
    ActivityParser parser;
    parser.Feed(text.data(), text.size());
    return parser.Finish();
}

namespace {

bool endsWithFit(const std::string& path) {
    // The last four characters are compared lowercased, so "RIDE.FIT" counts.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".fit";
}

ActivityRead refused(const std::string& path, const std::string& why) {
    return Problem{path, 0, why};
}

ActivityRead readFit(const std::string& path) {
    // gpsbabel reads FIT files and writes GPX tracks with times and heights.
    const ChildOutput run =
        RunProgram({"gpsbabel", "-i", "garmin_fit", "-f", path, "-o", "gpx", "-F", "-"}, kMaxActivityBytes);
    // A failed start, a runner error and a non-zero exit are reported apart; for the exit, only
    // the first line of gpsbabel's error output is kept.
    if (!run.started)
        return refused(path, "FIT files are read through gpsbabel, which could not be run: " + run.error);
    if (!run.error.empty()) return refused(path, "gpsbabel " + run.error);
    if (run.status != 0) {
        std::string why = run.err.substr(0, run.err.find('\n'));
        return refused(path, "damaged or not a FIT file" + (why.empty() ? std::string() : ": " + why));
    }
    ActivityRead read = ReadActivityText(run.out);
    if (read.ok()) return read;
    const std::string& what = read.problem().text;
    // The reworded "no track points" tells the user that the FIT file itself had none.
    return refused(path, what == "no track points" ? "no track points in the FIT file" : what);
}

}  // namespace

ActivityRead ReadActivityFile(const std::string& path) {
    // A folder, a FIFO or a device in a file's place is refused before anything opens it.
    ReadFailure why;
    const int fd = OpenRegularFile(path, &why);
    if (fd < 0) return refused(path, why.what);
    if (endsWithFit(path)) {
        close(fd);
        return readFit(ResolvePath(path));
    }
    // gzdopen takes over fd, so gzclose closes it; only when gzdopen fails is fd closed here.
    gzFile file = gzdopen(fd, "rb");  // reads an uncompressed file as it is
    if (!file) {
        close(fd);
        return refused(path, "cannot be opened");
    }
    ActivityParser parser;
    std::string buf(kChunkBytes, '\0');
    for (;;) {
        // The count is negative on a read or unpack error and zero at the end; a false Feed stops
        // reading and leaves the reason for Finish.
        const int n = gzread(file, buf.data(), static_cast<unsigned>(buf.size()));
        if (n < 0) {
            int code = 0;
            const char* message = gzerror(file, &code);
            gzclose(file);
            return refused(path, std::string("damaged: ") + (message ? message : "cannot be unpacked"));
        }
        if (n == 0) break;
        if (!parser.Feed(buf.data(), static_cast<size_t>(n))) break;
    }
    gzclose(file);
    ActivityRead read = parser.Finish();
    if (read.ok()) return read;
    return refused(path, read.problem().text);
}

std::optional<double> IsoSeconds(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, used = 0;
    double second = 0;
    // %n records how many characters the date and time used, so the zone can be read from what
    // follows.
    if (std::sscanf(text.c_str(), " %4d-%2d-%2dT%2d:%2d:%lf%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6)
        return std::nullopt;
    // Seconds up to just under 61 allow a leap second, and !(second >= 0) rejects NaN. Refusing
    // years before 1970 keeps the era arithmetic below non-negative.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || !(second >= 0) ||
        second >= 61 || year < 1970)
        return std::nullopt;
    std::string zone = text.substr(static_cast<size_t>(used));
    while (!zone.empty() && std::isspace(static_cast<unsigned char>(zone.back()))) zone.pop_back();
    double offset = 0;
    // The zone must be sign, hours, colon, minutes and nothing more: "+02:00" gives 7200, "+0200"
    // fails on the colon and "+02:00x" fails on the length.
    if (!zone.empty() && zone != "Z") {
        int zh = 0, zm = 0, zused = 0;
        char sign = 0;
        if (std::sscanf(zone.c_str(), "%c%2d:%2d%n", &sign, &zh, &zm, &zused) != 3 ||
            static_cast<size_t>(zused) != zone.size() || (sign != '+' && sign != '-') || zh > 23 || zm > 59)
            return std::nullopt;
        offset = (sign == '+' ? 1 : -1) * (zh * 3600.0 + zm * 60.0);
    }
    // Days from 1970-01-01 of the civil date (days from 1 March in 400-year eras).
    const long y = year - (month <= 2 ? 1 : 0);
    // 146097 is the number of days in 400 Gregorian years, and 719468 is the number of days from
    // the first era's start to the epoch. So the epoch itself gives 0: y 1969, era 4, yoe 369, doy
    // 306, doe 135080.
    const long era = y / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = era * 146097 + doe - 719468;
    // The offset is subtracted: 09:00 at +02:00 is 07:00 UTC.
    return static_cast<double>(days) * 86400 + hour * 3600.0 + minute * 60.0 + second - offset;
}
