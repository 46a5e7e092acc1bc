/*
 * Checks TrackGpxText, which writes a track's points as GPX 1.1 text. Latitude is written as
 * stored, and longitude is stored as degrees west and written negative. The stored 1000 comes out
 * as 304.8, feet times 0.3048. The description is escaped for XML, with its trailing blanks cut.
 */
#include "routes/gpx_track.h"

#include <gtest/gtest.h>

namespace {

TEST(GpxTrack, PointsCarryLatitudeWestLongitudeAndMetres) {
    TrackState track;
    track.Track_Npts = 2;
    track.P[1] = {11, 1, 121.9875f, 37.2500f, 0.0f, 1000.0f};
    track.P[2] = {11, 2, 122.0000f, 37.2625f, 0.0f, 0.0f};  // a grid point: the surveyed one's elevation
    const std::string gpx = TrackGpxText(track, "SKG032", "Ridge & canyon <loop>   ");
    EXPECT_NE(gpx.find("<gpx version=\"1.1\""), std::string::npos);
    EXPECT_NE(gpx.find("<name>SKG032</name>"), std::string::npos);
    EXPECT_NE(gpx.find("<desc>Ridge &amp; canyon &lt;loop&gt;</desc>"), std::string::npos);
    EXPECT_NE(gpx.find("<trkpt lat=\"37.2500\" lon=\"-121.9875\"><ele>304.8</ele></trkpt>"),
              std::string::npos);
    EXPECT_NE(gpx.find("<trkpt lat=\"37.2625\" lon=\"-122.0000\"><ele>304.8</ele></trkpt>"),
              std::string::npos);
}

TEST(GpxTrack, EmptyTrackIsAValidEmptySegment) {
    TrackState track;
    const std::string gpx = TrackGpxText(track, "", "");
    // A track with no points still gets its segment element, left empty.
    EXPECT_NE(gpx.find("<trkseg>\n    </trkseg>"), std::string::npos);
    EXPECT_EQ(gpx.find("<trkpt"), std::string::npos);
}

}  // namespace
