#pragma once
#include "common/view_state.h"
#include "views/scaling.h"

// The windows keep the frame each picture returns, so that clicks and later marks over the picture
// land where it drew. These copy one frame into the pair the window holds and back.
void KeepPlanFrame(ViewState& v, const Frame& f);
void KeepProfileFrame(ViewState& v, const Frame& f);
void KeepBigPlanFrame(ViewState& v, const Frame& f);
void KeepBigProfileFrame(ViewState& v, const Frame& f);

// The main and the Big plan's frames as the windows keep them.
Frame PlanFrameOf(const ViewState& v);
Frame BigPlanFrameOf(const ViewState& v);

// A map tile's frame as its window keeps it.
PictureTransform TransformOf(const Frame& f);
