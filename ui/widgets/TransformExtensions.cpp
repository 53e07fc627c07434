#include "ui/widgets/TransformExtensions.h"

namespace ruvo::ui {

uikit::Vector3 TransformExtensions::LocalPosition(const uikit::Transform& transform)
{
    const uikit::Vector3 world = transform.Position();
    const uikit::Transform* parent = transform.ParentTransform();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void TransformExtensions::SetLocalPosition(uikit::Transform& transform, uikit::Vector3 local)
{
    auto* rect = dynamic_cast<uikit::RectTransform*>(&transform);
    if (!rect) {
        transform.SetLocalPosition(local);
        return;
    }
    // The anchored position moves the rectangle in its parent's units, so the shift carries over as it is.
    const uikit::Vector3 now = LocalPosition(transform);
    const uikit::Vector2 anchored = rect->AnchoredPosition();
    rect->SetAnchoredPosition({anchored.X + (local.X - now.X), anchored.Y + (local.Y - now.Y)});
    const uikit::Vector3 own = rect->LocalPosition();
    rect->SetLocalPosition({own.X, own.Y, own.Z + (local.Z - now.Z)});
}

void TransformExtensions::SetWorldPosition(uikit::Transform& transform, uikit::Vector3 world)
{
    const uikit::Transform* parent = transform.ParentTransform();
    SetLocalPosition(transform, parent ? parent->InverseTransformPoint(world) : world);
}

uikit::Vector3 TransformExtensions::WorldToParentSpace(const uikit::Transform& transform, uikit::Vector3 world)
{
    const uikit::Transform* parent = transform.ParentTransform();
    return (parent ? *parent : transform).InverseTransformPoint(world);
}

void TransformExtensions::SetParentKeepingWorldPosition(engine::GameObject& object, engine::GameObject* parent)
{
    auto* transform = uikit::Transform::Of(object);
    const uikit::Vector3 world = transform ? transform->Position() : uikit::Vector3 {};
    object.SetParent(parent);
    if (transform)
        SetWorldPosition(*transform, world);
}

} // namespace ruvo::ui
