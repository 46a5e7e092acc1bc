#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "ridelog/draw/ride_log_charts.h"
#include "sheets/draw/hard_page.h"

// The ride log's printed pages, drawn on a printer canvas in its inch scale (y upwards).

// The listed rides as a table in Courier, `ridesPerPage` lines to a page, each page headed by the log's
// title and the column headings; a description too long for the page goes on in further lines under
// its column. `newPage` starts the next page. The lines' figures are in `units`.
void Print_Listing(Canvas& c, const std::vector<std::string>& lines, const std::string& logTitle,
                   int ridesPerPage, const std::function<void()>& newPage,
                   UnitSystem units = UnitSystem::Imperial);

// An empty form for noting rides by hand on a letter page: heading band, columns and 36 rows, the
// columns headed with the units of `units`.
void Print_Rides_Form(Canvas& c, const PageStyle& style, UnitSystem units = UnitSystem::Imperial);

// Large chart n (1..3) on a landscape page in the printer font, with the product's web address.
void Print_Log(Canvas& c, int n, const std::vector<std::string>& lines, const ChartColours& colours,
               const PageStyle& style, UnitSystem units = UnitSystem::Imperial);
