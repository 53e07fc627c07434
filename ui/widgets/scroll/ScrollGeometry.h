#pragma once

// Geometry the scroll widgets share: a transform's position in its parent's space (a rect transform's comes from its
// anchors and anchored position, so it is written through them), world positions, world rectangles and centres.

#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui::ScrollGeometry {

// The component of a vector on an axis (0 x, 1 y).
inline float& At(uikit::Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}
inline float At(const uikit::Vector2& v, int axis)
{
    return axis == 0 ? v.X : v.Y;
}
inline float& At(uikit::Vector3& v, int axis)
{
    return axis == 0 ? v.X : (axis == 1 ? v.Y : v.Z);
}
inline float At(const uikit::Vector3& v, int axis)
{
    return axis == 0 ? v.X : (axis == 1 ? v.Y : v.Z);
}

// The transform's position in its parent's space.
uikit::Vector3 LocalPosition(const uikit::Transform& transform);
// Places the transform there (a rect transform through its anchored position, keeping its anchors).
void SetLocalPosition(uikit::Transform& transform, uikit::Vector3 position);
void SetWorldPosition(uikit::Transform& transform, uikit::Vector3 position);
// The transform's scale in world space (the lengths of its matrix's axes; a mirrored axis counts as positive).
uikit::Vector3 WorldScale(const uikit::Transform& transform);

// The axis-aligned rectangle from the bottom-left to the top-right world corner.
uikit::Rect WorldRect(const uikit::RectTransform& rect);
// The world coordinate of the rectangle's centre on an axis: its position plus its size times (0.5 - its pivot).
float WorldCentre(const uikit::RectTransform& rect, int axis);

} // namespace ruvo::ui::ScrollGeometry
