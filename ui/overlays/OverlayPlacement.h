#pragma once

#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

// Moves an element so that its pivot lands on a world position, through its anchored position (and its depth),
// as the toolkit computes a rectangle's place from its anchors.
inline void PlaceAtWorldPosition(uikit::RectTransform& rect, engine::Vector3 world)
{
    const auto* parent = rect.ParentTransform();
    const engine::Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
    const engine::Vector3 now = parent ? parent->InverseTransformPoint(rect.Position()) : rect.Position();
    const engine::Vector2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.X + target.X - now.X, anchored.Y + target.Y - now.Y});
    const engine::Vector3 local = rect.LocalPosition();
    rect.SetLocalPosition({local.X, local.Y, local.Z + target.Z - now.Z});
}

} // namespace ruvo::ui
