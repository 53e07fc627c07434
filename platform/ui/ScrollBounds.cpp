/*
 * Measures view and content as boxes in the view's space and turns their relation into a
 * normalized position and back. The two position functions are inverses while the content is
 * longer than the view, and work on one axis (0 for X, otherwise Y).
 */
#include "platform/ui/ScrollBounds.h"

#include <algorithm>
#include <limits>

namespace ruvo::uikit::ScrollBounds {

namespace {
float& Ref(Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}
} // namespace

Box ViewBox(const RectTransform& view)
{
    const Rect r = view.GetRect();
    return {{r.X, r.Y}, {r.X + r.Width, r.Y + r.Height}};
}

Box ContentBox(const RectTransform& view, const RectTransform& content)
{
    // Starts inside out, so the first corner replaces both ends.
    Box box {{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& corner : content.GetWorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        box.Min = {std::min(box.Min.X, local.X), std::min(box.Min.Y, local.Y)};
        box.Max = {std::max(box.Max.X, local.X), std::max(box.Max.Y, local.Y)};
    }
    const Box viewBox = ViewBox(view);
    const Vector2 pivot = content.Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view 100 tall, a content 60 tall with pivot Y 1 has excess 40: Min drops by 40 and
        // Max stays.
        const float excess = At(viewBox.Size(), axis) - At(box.Size(), axis);
        if (excess > 0) {
            Ref(box.Min, axis) -= excess * At(pivot, axis);
            Ref(box.Max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return box;
}

float NormalizedPosition(const Box& view, const Box& content, int axis)
{
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // Nothing to scroll; also keeps the division below from dividing by zero.
    if (hidden <= 0)
        return At(view.Min, axis) > At(content.Min, axis) ? 1.0f : 0.0f;
    return (At(view.Min, axis) - At(content.Min, axis)) / hidden;
}

float MoveToNormalizedPosition(const Box& view, const Box& content, float value, int axis)
{
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // With view 0..100, content 0..200 and value 0.25, the content's min must lie at -25, a move
    // of -25.
    const float wantedMin = At(view.Min, axis) - value * hidden;
    return wantedMin - At(content.Min, axis);
}

} // namespace ruvo::uikit::ScrollBounds
