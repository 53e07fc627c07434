#pragma once

#include "platform/engine/Value.h"

#include <functional>
#include <utility>

namespace ruvo::ui {

// A request to a list's move trigger: glide the scroll view to a normalised position over ScrollDuration seconds (0
// or less: at once), then call back once: true when the move reached its end, false when it was cut short (its
// trigger switched off, or a newer request took its place).
struct MoveScrollRectData {
    engine::Vector2 TargetNormalizedPosition {0, 0};
    float ScrollDuration = 0;
    std::function<void(bool)> OnScrollComplete;

    MoveScrollRectData() = default;
    MoveScrollRectData(
        engine::Vector2 targetNormalizedPosition, float duration, std::function<void(bool)> onScrollComplete = {})
        : TargetNormalizedPosition(targetNormalizedPosition)
        , ScrollDuration(duration)
        , OnScrollComplete(std::move(onScrollComplete))
    { }
};

// A request to a focus list's trigger: bring the content child at TargetIndex into view over ScrollDuration seconds,
// VisualOffset (in element units of the list) beyond where it would just fit.
struct MoveScrollRectWithFocusData {
    int TargetIndex = 0;
    float ScrollDuration = 0;
    float VisualOffset = 0;

    MoveScrollRectWithFocusData() = default;
    MoveScrollRectWithFocusData(int targetIndex, float duration, float visualOffset)
        : TargetIndex(targetIndex)
        , ScrollDuration(duration)
        , VisualOffset(visualOffset)
    { }
};

} // namespace ruvo::ui
