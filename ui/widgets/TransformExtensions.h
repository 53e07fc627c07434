#pragma once

// Positions of scene objects in their parent's space and in world space, for widgets that move elements: a rect
// transform's place in its parent follows its anchored position, so moving one means shifting that (and the local
// z); a plain transform moves by its local position. Main thread.

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Where the object's origin sits in its parent's space (world space for a root).
    static uikit::Vector3 LocalPosition(const uikit::Transform& transform);
    // Moves the object so that its origin sits there in its parent's space.
    static void SetLocalPosition(uikit::Transform& transform, uikit::Vector3 local);
    // Moves the object so that its origin lands on the world position.
    static void SetWorldPosition(uikit::Transform& transform, uikit::Vector3 world);
    // Turns a world point into the space of the transform's parent (of the transform itself when it has none).
    static uikit::Vector3 WorldToParentSpace(const uikit::Transform& transform, uikit::Vector3 world);
    // Moves the object under a new parent and puts its origin back where it was in the world.
    static void SetParentKeepingWorldPosition(engine::GameObject& object, engine::GameObject* parent);
};

} // namespace ruvo::ui
