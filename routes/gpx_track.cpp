#include "routes/gpx_track.h"

#include <cstdio>

#include "common/numtext.h"
#include "common/utf8_text.h"

namespace {

constexpr double kMetresPerFoot = 0.3048;

std::string escapeXml(const std::string& raw) {
    const std::string text = ValidUtf8(raw);  // the file declares UTF-8
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters are not allowed in XML 1.0 text.
                if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
        }
    }
    return out;
}

std::string pointLine(const TrackPoint& p) {
    char buf[160];
    if (p.Elev > 0) {
        std::snprintf(buf, sizeof buf, "      <trkpt lat=\"%.4f\" lon=\"%.4f\"><ele>%.1f</ele></trkpt>\n",
                      static_cast<double>(p.Y), -static_cast<double>(p.X), p.Elev * kMetresPerFoot);
    } else {
        std::snprintf(buf, sizeof buf, "      <trkpt lat=\"%.4f\" lon=\"%.4f\"/>\n", static_cast<double>(p.Y),
                      -static_cast<double>(p.X));
    }
    return buf;
}

}  // namespace

std::string TrackGpxText(const TrackState& track, const std::string& name, const std::string& description) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Routewright 3.0\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "  <trk>\n"
        "    <name>" + escapeXml(Trim(name)) + "</name>\n"
        "    <desc>" + escapeXml(Trim(description)) + "</desc>\n"
        "    <trkseg>\n";
    const int n = track.Track_Npts < 0 ? 0 : (track.Track_Npts > kMaxTrackPoints ? kMaxTrackPoints : track.Track_Npts);
    for (int k = 1; k <= n; ++k) out += pointLine(track.P[static_cast<size_t>(k)]);
    out += "    </trkseg>\n  </trk>\n</gpx>\n";
    return out;
}
