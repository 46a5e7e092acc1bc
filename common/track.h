#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxTrackPoints = 3000;

struct TrackPoint {
    int16_t Road = 0;
    int16_t Pt = 0;  // 1-based point index on Road
    float X = 0;
    float Y = 0;
    float Cum_Dist = 0;  // miles from the start; set only at data points and junctions
    float Elev = 0;      // feet; 0 where the point carries no elevation
};

// The traced route shared by the views and the route sheets. P[0] holds a cumulative distance of 0.
struct TrackState {
    std::vector<TrackPoint> P = std::vector<TrackPoint>(kMaxTrackPoints + 1);
    int Track_Count = 0;
    int Track_Npts = 0;
    float Track_Climb = 0;
    int Cur_Route = 0;
    int Cur_Road = 0;
    int Next_Road = 0;
    int Cur_Pt = 0;
    std::string Title_Text;

    // Empties the trace: its points, counts and climbing (the route shown and the title stay).
    void Clear() {
        for (int k = 1; k <= Track_Npts && k <= kMaxTrackPoints; ++k) P[static_cast<size_t>(k)] = {};
        Track_Npts = 0;
        Track_Count = 0;
        Track_Climb = 0;
        P[0].Cum_Dist = 0;
    }
};
