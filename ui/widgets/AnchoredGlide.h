#pragma once

// The card stacks' glide: a rectangle's anchored position moved from one point to another over a duration of game
// time, eased in and out (smooth step), and set exactly at the end. The routine holds only handles, so it may run on
// the framework host and outlive whoever started it; a rectangle destroyed meanwhile is simply no longer moved.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace ruvo::ui {

// 3t^2 - 2t^3 of t clamped to [0, 1].
float SmoothStep01(float t);

// Each step adds the frame's scaled duration / duration to the progress (the first step at once, in the starting
// frame) and places the rectangle at the eased share; once the progress reaches 1 the rectangle is put exactly at end
// and onArrived runs (not when the rectangle went away first).
engine::Routine GlideAnchoredPosition(engine::Handle<uikit::RectTransform> rect, uikit::Vector2 start,
    uikit::Vector2 end, float duration, std::function<void()> onArrived = {});

} // namespace ruvo::ui
