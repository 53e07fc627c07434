/*
 * Flies a copy of an avatar through a list of steps in answer to an event. The handler registered
 * in Start launches Run on the application's routine host; Run makes the copy and hidden copies of
 * the steps' end points, moves the copy frame by frame and fades it. Run ends by destroying the
 * component, and OnDestroy does the cleaning up, so a flight that is cut short is cleared away in
 * the same way. Steps have to be added before the event, because an empty list ignores it.
 */
#include "features/presentation/PreGameAvatarAnimation.h"

#include "features/presentation/PreGameOverlayViewModel.h"
#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TransformExtensions.h"

#include <cmath>
#include <numbers>

namespace ruvo::ui {

namespace {

// Anchors and offsets are relative to the parent, so two placements can be blended only if their
// rectangles share one. Run sees to this by copying the end points under the parent of the flying
// copy.
struct Placement {
    uikit::Vector2 AnchorMin, AnchorMax, OffsetMin, OffsetMax;
};

Placement PlacementOf(const uikit::RectTransform& rect)
{
    return {rect.AnchorMin(), rect.AnchorMax(), rect.OffsetMin(), rect.OffsetMax()};
}

// A factor of 0 gives from and 1 gives to; halfway from -200 to 150 is -200 + 350 * 0.5 = -25. The
// factor is not clamped, so callers keep it between 0 and 1.
uikit::Vector2 Between(uikit::Vector2 from, uikit::Vector2 to, float f)
{
    return {from.X + (to.X - from.X) * f, from.Y + (to.Y - from.Y) * f};
}

void Apply(uikit::RectTransform& rect, const Placement& from, const Placement& to, float f)
{
    rect.SetAnchorMin(Between(from.AnchorMin, to.AnchorMin, f));
    rect.SetAnchorMax(Between(from.AnchorMax, to.AnchorMax, f));
    rect.SetOffsetMin(Between(from.OffsetMin, to.OffsetMin, f));
    rect.SetOffsetMax(Between(from.OffsetMax, to.OffsetMax, f));
}

// The outermost canvas above the object (the last one found going up), or none.
engine::GameObject* OutermostCanvasObject(const engine::GameObject& object)
{
    engine::GameObject* found = nullptr;
    for (engine::GameObject* node = object.Parent(); node; node = node->Parent())
        if (node->GetComponent<uikit::Canvas>())
            found = node;
    return found;
}

// A copy of the object made under its own parent (so it keeps its place) and then moved under the new one keeping
// its world position.
engine::GameObject& CopyKeepingWorldPlacement(const engine::GameObject& original, engine::GameObject* parent)
{
    auto& copy = engine::Instantiate(original, original.Parent());
    if (copy.Parent() != parent)
        TransformExtensions::SetParentKeepingWorldPosition(copy, parent);
    return copy;
}

} // namespace

void PreGameAvatarLandingTarget::Register(engine::TypeRegistry& registry)
{
    registry.Define<PreGameAvatarLandingTarget, engine::Reflectable>("PreGameAvatarLandingTarget").Creatable();
}

void PreGameAvatarTargetContainer::Register(engine::TypeRegistry& registry)
{
    registry.Define<PreGameAvatarTargetContainer, engine::Reflectable>("PreGameAvatarTargetContainer").Creatable();
}

void PreGameAvatarAnimation::Register(engine::TypeRegistry& registry)
{
    registry.Define<PreGameAvatarAnimation, engine::Reflectable>("PreGameAvatarAnimation").Creatable();
}

engine::GameObject& PreGameAvatarAnimation::StripClone(engine::GameObject& object)
{
    // The components go at once, not at the end of the frame: a flight component left on the copy
    // could reach its Start, register a handler and answer the event with a flight of its own.
    auto& world = object.GetWorld();
    for (auto* binding : object.GetComponentsInChildren<CommandBinding>(true))
        world.DestroyImmediate(binding);
    for (auto* binding : object.GetComponentsInChildren<PropertyBinding>(true))
        world.DestroyImmediate(binding);
    for (auto* flight : object.GetComponents<PreGameAvatarAnimation>())
        world.DestroyImmediate(flight);
    return object;
}

void PreGameAvatarAnimation::Start()
{
    // The handler captures this, so it must be unregistered before the component is gone, which
    // OnDestroy does. Events raised before Start has run are missed.
    _animationEventHandler = DomainEvents::RegisterDomainEventHandler<PreGameAvatarAnimationEvent>(
        [this](const PreGameAvatarAnimationEvent& event) { OnAnimationEvent(event); });
}

void PreGameAvatarAnimation::OnAnimationEvent(const PreGameAvatarAnimationEvent& event)
{
    // One flight per component: the intro raises the event once per run, and a second event while flying would
    // only restart the copy from where the source is.
    if (!IsActiveAndEnabled() || _animationSteps.empty() || IsFlying())
        return;
    // The type is set before the routine starts, because Run begins inside the start call and
    // reads it in its first condition.
    _animationType = event.AnimType;
    _animationCoroutine = TandriApplication::StartApplicationCoroutine(Run(), "PreGameAvatarAnimation.Run");
}

void PreGameAvatarAnimation::CopyHidden(
    uikit::RectTransform* source, engine::GameObject* parent, std::vector<engine::Handle<uikit::RectTransform>>& into)
{
    if (!source) {
        // An empty handle takes the place of a missing end point, so that both lists keep the same
        // indexes as _animationSteps.
        into.emplace_back();
        return;
    }
    auto& copy = StripClone(CopyKeepingWorldPlacement(source->GetGameObject(), parent));
    copy.SetActive(false);
    into.emplace_back(uikit::RectTransform::Of(copy));
}

engine::Routine PreGameAvatarAnimation::Run()
{
    // The end-of-game flight lands on the end-of-game screen, which shows without the pre-game overlay.
    engine::WaitUntil untilOverlay(
        [this] {
            return _animationType == AnimationType::EndOfGame || PreGameOverlayViewModel::Registered() != nullptr;
        },
        OverlayWaitSeconds);
    // The wait answers false when the time limit passes before the condition holds.
    if (!co_await untilOverlay) {
        engine::Console::LogWarning("PreGameAvatarAnimation - no pre-game overlay appeared; the flight is dropped.");
        GetWorld().Destroy(this);
        co_return;
    }
    // This can be null for an end-of-game flight, and the sorting below is then left as it is.
    auto* overlay = PreGameOverlayViewModel::Registered();
    auto& source = GetGameObject();
    auto& clone = CopyKeepingWorldPlacement(source, OutermostCanvasObject(source));
    _clone = &clone;
    auto* rect = uikit::RectTransform::Of(clone);
    const auto& first = _animationSteps.front();
    if (rect && first.Origin)
        rect->SetAnchoredPosition(first.Origin->AnchoredPosition());
    // A first step with a scale curve starts the copy at size zero, so it does not flash at full
    // size in the frame before the curve is first read.
    if (rect)
        rect->SetLocalScale(first.ScaleAnimation ? uikit::Vector3 {0, 0, 0} : uikit::Vector3 {1, 1, 1});
    StripClone(clone);
    auto* group = clone.GetComponent<uikit::CanvasGroup>();
    if (group)
        group->Alpha = 1; // a source the intro made invisible shows in the copy
    auto& canvas = clone.AddComponent<uikit::Canvas>();
    if (const auto* overlayCanvas
        = overlay ? overlay->GetGameObject().GetComponentInParent<uikit::Canvas>(true) : nullptr) {
        // The copy gets its own sorting, one above the overlay's in the same layer: an overlay at
        // 5 puts the copy at 6.
        canvas.OverrideSorting = true;
        canvas.SortingLayerName = overlayCanvas->SortingLayerName;
        canvas.SortingOrder = overlayCanvas->EffectiveSortingOrder() + 1;
    }
    // The end points of all steps are copied before the next wait, so a screen that closes during
    // the flight cannot take a later target away.
    for (const auto& step : _animationSteps) {
        CopyHidden(step.Target.Get(), clone.Parent(), _targets);
        CopyHidden(step.Origin.Get(), clone.Parent(), _origins);
    }
    co_await engine::WaitForNextFrame {};

    for (std::size_t index = 0; index < _animationSteps.size() && rect; ++index) {
        const auto& step = _animationSteps[index];
        auto* start = _origins[index] ? _origins[index].Get() : rect;
        auto* end = _targets[index] ? _targets[index].Get() : (_origins[index] ? _origins[index].Get() : rect);
        // Both placements are taken by value before the loop, since start or end may be the flying
        // rectangle itself, which Apply changes on every pass.
        const Placement from = PlacementOf(*start);
        const Placement to = PlacementOf(*end);
        // The time is advanced after the wait, by the length of the new frame. A step of zero
        // length still makes one pass at t = 0 and so takes a frame.
        for (double t = 0; t <= step.Duration; t += GetWorld().GetTime().DeltaTime()) {
            // The quarter sine starts fast and slows down: with a duration of 0.5, t = 0.25 gives
            // sin(pi / 4), about 0.71 of the way. A zero duration gets 1 and avoids the division.
            const float f
                = step.Duration > 0 ? static_cast<float>(std::sin(t / step.Duration * std::numbers::pi / 2)) : 1.0F;
            Apply(*rect, from, to, f);
            if (step.ScaleAnimation) {
                const float scale = step.ScaleAnimation->Evaluate(static_cast<float>(t));
                rect->SetLocalScale({scale, scale, 1});
            }
            co_await engine::WaitForNextFrame {};
        }
        // The last pass usually falls short of the duration, so the exact end is set here, and the
        // scale likewise.
        Apply(*rect, from, to, 1);
        if (step.ScaleAnimation) {
            const float scale = step.ScaleAnimation->Evaluate(step.Duration);
            rect->SetLocalScale({scale, scale, 1});
        }
        if (step.DelayAfter > 0)
            co_await engine::WaitForSeconds {step.DelayAfter};
    }
    if (group) {
        // The fade takes one second; a copy without a canvas group skips it and is removed right
        // away.
        for (double t = 0; t <= 1; t += GetWorld().GetTime().DeltaTime()) {
            group->Alpha = static_cast<float>(1 - t);
            co_await engine::WaitForNextFrame {};
        }
    }
    // Destroying the component is also what removes the copies, by way of OnDestroy.
    GetWorld().Destroy(this);
}

void PreGameAvatarAnimation::CleanupCloneAndTargets()
{
    auto& world = GetWorld();
    // A handle is tested before use because its object may already have gone with the canvas.
    // Clearing the lists and the handle makes a second call harmless.
    for (auto* list : {&_targets, &_origins}) {
        for (const auto& copy : *list)
            if (copy)
                world.Destroy(&copy->GetGameObject());
        list->clear();
    }
    if (auto* clone = _clone.Get())
        world.Destroy(clone);
    _clone = nullptr;
}

void PreGameAvatarAnimation::OnDestroy()
{
    // The handler is still null if the component is destroyed before its Start.
    if (_animationEventHandler) {
        DomainEvents::UnregisterDomainEventHandler<PreGameAvatarAnimationEvent>(*_animationEventHandler);
        _animationEventHandler.reset();
    }
    // The routine runs on the application's host and would not end with this component, yet it
    // uses its members. It is stopped before the copies are destroyed, so it cannot resume on
    // them.
    if (_animationCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_animationCoroutine, "PreGameAvatarAnimation.Run");
    CleanupCloneAndTargets();
}

} // namespace ruvo::ui
