/*
 * Tally counts live in a vector searched linearly, so a repeated reason adds to one entry kept in
 * first-seen order.
 */
#include "osm/import_input.h"

void ImportTally::Add(const std::string& reason, long n) {
    for (auto& item : items_) {
        if (item.first == reason) {
            item.second += n;
            return;
        }
    }
    items_.emplace_back(reason, n);
}

long ImportTally::Count(const std::string& reason) const {
    for (const auto& item : items_)
        if (item.first == reason) return item.second;
    return 0;
}
