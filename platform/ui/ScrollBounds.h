#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::uikit::ScrollBounds {

// The rules every scroll view shares for where its content lies in its viewport: boxes in the viewport's own space,
// a content shorter than the viewport counted as viewport-long and grown away from its pivot, and the normalized
// position (0 at the left or bottom end, 1 at the right or top end) read from them and written back as a move.
struct Box {
    Vector2 Min {0, 0};
    Vector2 Max {0, 0};
    Vector2 Size() const { return {Max.X - Min.X, Max.Y - Min.Y}; }
    friend bool operator==(const Box&, const Box&) = default;
};

inline float At(Vector2 v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}

// The viewport's own rectangle.
Box ViewBox(const RectTransform& view);
// The content's world corners in the viewport's space, at least the viewport's size on each axis.
Box ContentBox(const RectTransform& view, const RectTransform& content);
// 0..1 along an axis; a content no longer than the view reads 1 when the view's min lies past the content's, else 0.
float NormalizedPosition(const Box& view, const Box& content, int axis);
// How far the content must move on the axis for the normalized position to read value (not clamped).
float MoveToNormalizedPosition(const Box& view, const Box& content, float value, int axis);

} // namespace ruvo::uikit::ScrollBounds
