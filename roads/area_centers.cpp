#include "roads/area_centers.h"

#include "common/error_report.h"

std::vector<int> CalcAreaCenters(RoadDatabase& db) {
    std::vector<int> empty;
    for (size_t k = 0; k < db.Area.size(); ++k) {
        AreaRecord& area = db.Area[k];
        double sumX = 0, sumY = 0;
        long count = 0;
        for (int n : area.Roads) {
            if (!db.ValidEntry(n)) continue;
            for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) {
                sumX += p.X;
                sumY += p.Y;
                ++count;
            }
        }
        if (count == 0) {
            area.Center_X = 0;
            area.Center_Y = 0;
            empty.push_back(static_cast<int>(k + 1));
            continue;
        }
        area.Center_X = static_cast<float>(sumX / static_cast<double>(count));
        area.Center_Y = static_cast<float>(sumY / static_cast<double>(count));
    }
    return empty;
}

void Get_Area_Centers(RoadDatabase& db, Dialogs& dialogs) {
    for (size_t i = 0, n = CalcAreaCenters(db).size(); i < n; ++i)
        Report_Error(dialogs, "Get_Area_Centers", rw_errors::DivisionByZero());
}
