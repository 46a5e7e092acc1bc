#pragma once
#include <functional>

#include "common/canvas.h"
#include "sheets/draw/hard_page.h"
#include "sheets/draw/sheet_scene.h"
#include "sheets/listing_read.h"

// The two route sheets on a portrait page in inches (y up from the bottom left of the printable area),
// drawn from the scene's route. Both draw nothing and return false for a track of fewer than 3 points;
// the window turns the page upright before.

// The boxes of the sheets.
inline constexpr PageBox kSheetProfileBox{0.95, 0.333, 7.95, 4.333};
inline constexpr PageBox kSheetPlanBox{0.45, 5.033, 7.95, 9.333};
inline constexpr PageBox kListProfileBox{5.5, 9.083, 7.75, 0.333};  // y0 is the top: distance 0

// Where the listing starts and how far its lines may go down.
inline constexpr double kListingLeft = 0.5;
inline constexpr double kListingTitleY = 10.0;
inline constexpr double kListingTop = 9.5;
inline constexpr double kListingBottom = 0.333;

// "Plan on Top / Profile on Bottom".
bool Hard_Plan_Profile(Canvas& c, const SheetScene& scene, const PageStyle& style);

// "Listing on Left / Profile on Right": the listing's lines down the left, the profile on the right. A
// listing longer than the column continues at the top of the next column where one fits left of the
// profile, else on a new page (`newPage`), whose columns take the whole width.
bool Hard_List_Profile(Canvas& c, const SheetScene& scene, const PageStyle& style, const ListingText& listing,
                       const std::function<void()>& newPage);
