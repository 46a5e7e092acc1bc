#pragma once
#include <string>
#include <vector>

// The most rides one ride log holds.
constexpr int kMaxRides = 4000;

// One ride of a ride log, in the order the rider entered it.
struct Ride {
    std::string Date = std::string(6, ' ');  // "yymmdd", exactly 6 characters, never checked as a date
    std::string Bike = " ";                  // one letter: R road, M mountain, X other (a file may hold any)
    float Miles = 0;                         // distance, miles
    float Feet = 0;                          // climbing, feet
    float Speed = 0;                         // average speed, mph
    std::string Desc;                        // description, any length
};

// The ride log in use while its window is open.
struct RideLogState {
    std::vector<Ride> Rides;  // Rides[0] is ride 1
    int RideLog_current = 0;  // number n of the log in use (file RIDELOG<n>.LIB)
    int RideLog_changed = 0;  // 1 when the table differs from the file
    // The log's file exists but could not be read: it is never written over.
    bool unreadExisting = false;

    int Ride_Count() const { return static_cast<int>(Rides.size()); }
};
