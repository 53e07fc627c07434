/*
 * Reparents or aligns tagged UI elements at the moment a component is enabled. Both components ask
 * the GetHighlightTargetTransform hook for their element in OnEnable and leave everything as it is
 * when it returns null. The repositioning one keeps the element, its old parent and its old local
 * position from OnEnable until OnDisable, which hands them to the PutBack coroutine and clears
 * them; the aligning one keeps no state and undoes nothing.
 */
#include "ui/widgets/HighlightedObjectHelpers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TransformExtensions.h"

namespace ruvo::ui {

namespace {

// Waits to the end of the frame, then puts the element back (or destroys it when its old parent has gone).
engine::Routine PutBack(engine::Handle<engine::GameObject> moved, engine::Handle<engine::GameObject> parent,
    bool hadParent, uikit::Vector3 localPosition)
{
    // The parameters are taken by value, so they live in the coroutine's own frame across this
    // wait, although OnDisable clears its fields right after starting it.
    co_await engine::WaitForEndOfFrame {};
    auto* element = moved.Get();
    if (!element)
        co_return;
    if (hadParent && !parent.Get()) {
        element->GetWorld().Destroy(element);
        co_return;
    }
    // The parent goes first: a local position is relative to the parent, so the saved one only
    // fits once the old parent is back.
    element->SetParent(parent.Get());
    if (auto* transform = uikit::Transform::Of(*element))
        TransformExtensions::SetLocalPosition(*transform, localPosition);
}

} // namespace

void RepositionHighlightedObject::Register(engine::TypeRegistry& registry)
{
    registry.Define<RepositionHighlightedObject, engine::Reflectable>("RepositionHighlightedObject")
        .Creatable()
        .Setting("highlightTag", &RepositionHighlightedObject::highlightTag);
}

void RepositionHighlightedObject::OnEnable()
{
    auto* target = HighlightTargets::GetHighlightTargetTransform(highlightTag);
    if (!target)
        return;
    auto& element = target->GetGameObject();
    // Parent and local position are read before the reparenting below; after it both would refer
    // to this object instead of the old parent.
    previousParent = engine::Handle<engine::GameObject>(element.Parent());
    previousLocalPosition = TransformExtensions::LocalPosition(*target);
    previouslyMovedObject = engine::Handle<engine::GameObject>(&element);
    TransformExtensions::SetParentKeepingWorldPosition(element, &GetGameObject());
}

void RepositionHighlightedObject::OnDisable()
{
    if (!previouslyMovedObject)
        return;
    // At the end of the frame: the element may be lifted by another helper, or its parent rebuilt, in this one.
    TandriApplication::StartApplicationCoroutine(
        PutBack(previouslyMovedObject, previousParent, true, previousLocalPosition), "RepositionHighlightedObject");
    previousParent = nullptr;
    previouslyMovedObject = nullptr;
    previousLocalPosition = {0, 0, 0};
}

void AlignWithHighlightedObject::Register(engine::TypeRegistry& registry)
{
    using A = AlignWithHighlightedObject;
    registry.Define<A, engine::Reflectable>("AlignWithHighlightedObject")
        .Creatable()
        .Setting("highlightTag", &A::highlightTag)
        .Setting("offsets", &A::offsets)
        .Setting("yOnly", &A::yOnly);
}

void AlignWithHighlightedObject::OnEnable()
{
    auto* target = HighlightTargets::GetHighlightTargetTransform(highlightTag);
    auto* own = uikit::Transform::Of(GetGameObject());
    if (!target || !own)
        return;
    const auto at = target->Position();
    auto position = own->Position();
    // With a target at (-30, 10), offsets (5, 15) and an own X of 70, yOnly gives (70, 25) and the
    // other branch (-25, 25). With yOnly the own Z is kept as well.
    if (yOnly) {
        position.Y = at.Y + offsets.Y;
    } else {
        position = {at.X + offsets.X, at.Y + offsets.Y, at.Z + offsets.Z};
    }
    TransformExtensions::SetWorldPosition(*own, position);
}

} // namespace ruvo::ui
