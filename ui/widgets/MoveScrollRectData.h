#pragma once

#include "platform/engine/Value.h"

#include <functional>

namespace ruvo::ui {

// A request to a list's scroll binding: glide the scroll view to a normalised position over a duration, then call
// back (when set). Fields known so far.
struct MoveScrollRectData {
    engine::Vector2 TargetNormalizedPosition {0, 0};
    float Duration = 0;
    std::function<void()> OnComplete;
};

} // namespace ruvo::ui
