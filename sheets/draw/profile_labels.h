#pragma once
#include <cmath>
#include <string>

#include "common/canvas.h"
#include "sheets/draw/hard_page.h"
#include "sheets/draw/label_room.h"
#include "sheets/draw/sheet_profile.h"
#include "sheets/draw/sheet_scene.h"

// The labels of a printed profile running across the page, shared by the route sheet and the
// landscape profile page.

inline constexpr double kNameSize = 8;     // points: names over the profile and road flags
inline constexpr double kLabelGap = 0.03;  // inches between an axis and its labels

// A place passed twice within a few lines of the profile (a landmark at a crossing, a short out and
// back) is named once: whether `name` at `along` repeats the last name within `gap`.
class NearNames {
  public:
    explicit NearNames(double gap) : gap_(gap) {}
    bool Repeats(const std::string& name, double along) {
        const bool repeats = name == last_ && std::fabs(along - at_) < gap_;
        last_ = name;
        at_ = along;
        return repeats;
    }

  private:
    double gap_;
    std::string last_;
    double at_ = 0;
};

// Names of the crossroads, landmarks, start and finish over the curve, reading upwards, inside the
// profile's box. A name starts a little above its point, lower where it would reach the box's top, and
// moves aside a name's height at a time where another text stands; with no room near its point it is
// left out.
void DrawProfileNames(Canvas& c, const PageStyle& st, const SheetScene& s, const SheetProfile& p,
                      LabelRoom& room);

// Flags in the step below Base at ten staggered heights, numbered as on the plan. A label stands right
// of its pole, left of it where it would run out of the box, and at the nearest free height where
// another text stands; with no free height the pole and pennant stand without it.
void DrawRoadFlags(Canvas& c, const PageStyle& st, const SheetScene& s, const SheetProfile& p,
                   LabelRoom& room);
