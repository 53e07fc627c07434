/*
 * Moves a card with the pointer and turns drag gestures into messages, commands and opacity. Start
 * finds the parent's rect, and a coroutine waits for the canvas service; until then OnDrag does
 * nothing. The first OnDrag event records the starting positions and later ones place the parent
 * relative to them, while tilt and zoom go to the component's own element. OnEndDrag reports the
 * result upwards and then resets the state; ForceEndDrag resets it without a message.
 * ChangeAlphaWithDragDistance polls IsDragging in its Update to set the opacity.
 */
#include "ui/bindings/DragBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/widgets/AnchoredGlide.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

// Moves a rect transform so that its world position becomes the given one (x and y; z stays).
void SetWorldPosition(uikit::RectTransform& rect, uikit::Vector3 world)
{
    const uikit::Vector3 current = rect.Position();
    uikit::Vector2 shift {world.X - current.X, world.Y - current.Y};
    if (uikit::RectTransform* parent = rect.ParentRect()) {
        // Both points go through the parent's inverse matrix and are then subtracted, so the
        // parent's offset cancels out while its scale and rotation count: under a parent scaled by
        // 2, a world shift of 10 becomes 5 anchored units.
        const uikit::Matrix4x4 toLocal = parent->WorldToLocalMatrix();
        const uikit::Vector3 a = toLocal.MultiplyPoint(current);
        const uikit::Vector3 b = toLocal.MultiplyPoint({world.X, world.Y, current.Z});
        shift = {b.X - a.X, b.Y - a.Y};
    }
    const uikit::Vector2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.X + shift.X, anchored.Y + shift.Y});
}

} // namespace

// ---- Drag ----

void Drag::Start()
{
    engine::Component::Start();
    if (engine::GameObject* parent = GetGameObject().Parent())
        _rectXform = parent->GetComponent<uikit::RectTransform>();
    if (auto* moved = _rectXform.Get())
        _startingAnchoredPos = moved->AnchoredPosition();
    StartCoroutine(Initialise());
}

engine::Routine Drag::Initialise()
{
    while (!CommonServiceFactory::ServiceExists<shell::RootCanvasInfoService>())
        co_await engine::WaitForNextFrame {};
    _rootCanvasInfo = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    _hasInitialized = true;
    if (_driveOcclusionDepth)
        SetOcclusionDepth(2);
}

OccludeChildren* Drag::Occluder()
{
    if (!_occluderLookedUp) {
        _occludeChildren = GetComponentInParent<OccludeChildren>(true);
        _occluderLookedUp = true;
    }
    return _occludeChildren.Get();
}

void Drag::SetOcclusionDepth(int depth)
{
    if (OccludeChildren* occluder = Occluder())
        occluder->SetNumTopMostActive(depth);
}

void Drag::SetOcclusionDepthDeferred(int depth)
{
    if (OccludeChildren* occluder = Occluder())
        occluder->SetNumTopMostActiveDelayed(depth, DeferredOcclusionSeconds);
}

void Drag::BlockRaycasts(bool block)
{
    if (auto* group = GetComponent<uikit::CanvasGroup>())
        group->BlocksRaycasts = block;
}

float Drag::ContainerOffset() const
{
    const uikit::RectTransform* container = _dragContainer.Get();
    const uikit::RectTransform* moved = _rectXform.Get();
    if (!container || !moved)
        return 0;
    // Positive while the moved rect is left of the container: 120 units to the left give 2.
    return (container->Position().X - moved->Position().X) / SwipeCurveReductionDegree;
}

void Drag::SetTilt(float offset)
{
    if (auto* own = GetComponent<uikit::RectTransform>())
        own->SetLocalEulerAngles({0, 0, offset > 0 ? -std::fabs(offset) : std::fabs(offset)}); // positive: clockwise
}

void Drag::OnDrag(uikit::PointerEventData& data)
{
    uikit::RectTransform* moved = _rectXform.Get();
    uikit::RectTransform* container = _dragContainer.Get();
    if (!_hasInitialized || !moved)
        return;
    const bool first = !_isDragging;
    if (first) {
        BlockRaycasts(false); // so that the drop target under the element receives the release
        _startingRectPosition = moved->Position();
        _startingAnchoredPos = moved->AnchoredPosition();
        if (_driveOcclusionDepth)
            SetOcclusionDepth(2);
    }
    if (!container)
        return; // nothing to follow the pointer in
    uikit::Vector3 point {data.Position.X, data.Position.Y, container->Position().Z};
    if (first) {
        // Travel is measured from the pointer's place at this first event, not from the press, so
        // this event itself leaves the rect where it is.
        _startingDragPoint = {point.X, point.Y};
        _isDragging = true;
    }
    const double dt = GetWorld().GetTime().DeltaTime();
    const float canvasDeltaX
        = _rootCanvasInfo ? _rootCanvasInfo->TransformScreenDeltaToCanvas(data.Delta).X : data.Delta.X;
    // The speed of the latest event alone: 10 canvas units in 0.02 s give 500. A frame without
    // elapsed time gives 0 instead of a division by zero.
    _dragSpeed = dt > 0 ? static_cast<float>(canvasDeltaX / dt) : 0;
    if (_rotationWhenSwiping)
        SetTilt(ContainerOffset());
    if (_fixedYPosition) {
        // With both values equal the vertical travel below is zero, so the rect keeps the height
        // it had when the drag began.
        point.Y = moved->Position().Y;
        _startingDragPoint.Y = point.Y;
    } else {
        // With a start at 300, a pointer at 650 counts as 400: the rect goes 100 up or down at the
        // most.
        point.Y
            = std::clamp(point.Y, _startingDragPoint.Y - MaxVerticalTravel, _startingDragPoint.Y + MaxVerticalTravel);
    }
    // Set from the starting position plus the whole travel, not by adding up deltas, so a pointer
    // that returns to where it began brings the rect back too.
    SetWorldPosition(*moved,
        {_startingRectPosition.X + point.X - _startingDragPoint.X,
            _startingRectPosition.Y + point.Y - _startingDragPoint.Y, _startingRectPosition.Z});
}

void Drag::OnEndDrag(uikit::PointerEventData&)
{
    // Also the way out for a release that follows ForceEndDrag with no movement in between.
    if (!_isDragging)
        return;
    // Receivers of the messages below may destroy this component; the handle tells so before a
    // member is touched again.
    engine::Handle<Drag> self(this);
    _dragEndInfoDto.Reset();
    _dragEndInfoDto.StartingPositionX = _startingRectPosition.X;
    _dragEndInfoDto.EndPositionX = _rectXform ? _rectXform->Position().X : 0;
    _dragEndInfoDto.ReleaseRotation = ContainerOffset();
    _dragEndInfoDto.ReleaseSpeed = _dragSpeed;
    // Nobody needs to answer: a card stack reads the drag's state instead, so no receiver is no error.
    engine::SendMessageUpwards(GetGameObject(), "DragDroppedRect", engine::Value::Boxed(_dragEndInfoDto));
    if (!self)
        return;
    // With rotation on, the tilt is left in place after the release; ForceEndDrag clears it.
    if (!_rotationWhenSwiping)
        SetTilt(0);
    // Reset after the message and not before it: receivers still find IsDragging() true, and the
    // record has already taken the speed.
    _dragSpeed = 0;
    _isDragging = false;
    BlockRaycasts(true);
    if (!_sendMessageUpwardOnEnd.empty())
        engine::SendMessageUpwards(GetGameObject(), _sendMessageUpwardOnEnd, engine::Value(&GetGameObject()));
    if (self && _driveOcclusionDepth)
        SetOcclusionDepthDeferred(1);
}

void Drag::ForceEndDrag()
{
    // Works with or without a drag in progress and leaves the rect where it is. If the pointer
    // moves on, the next OnDrag counts as a first event and starts a new drag from there.
    _isDragging = false;
    _dragSpeed = 0;
    BlockRaycasts(true);
    SetTilt(0);
    if (_driveOcclusionDepth && !IsAnimating())
        SetOcclusionDepth(1);
}

Drag* CardDrag(const engine::GameObject& card)
{
    if (Drag* own = card.GetComponent<Drag>())
        return own;
    return card.GetComponentInChildren<Drag>(true);
}

bool Drag::IsAnimating() const
{
    const auto* animator = GetComponent<engine::Animator>();
    return animator && animator->IsActiveAndEnabled();
}

void Drag::Zoom(float factor)
{
    if (!_zoomWhenDragging)
        return;
    auto* own = GetComponent<uikit::RectTransform>();
    const uikit::RectTransform* moved = _rectXform.Get();
    if (!own || !moved)
        return;
    // A press and a quick release would otherwise leave two coroutines writing the same scale.
    StopCoroutine(_zoomingOnDrag);
    _zoomingOnDrag = StartCoroutine(Scale(own, moved->LocalScale(), {factor, factor, factor}, ZoomSeconds));
}

void Drag::OnPointerDown(uikit::PointerEventData&)
{
    Zoom(ZoomScaleFactor);
}

void Drag::OnPointerUp(uikit::PointerEventData&)
{
    Zoom(1);
}

engine::Routine Drag::Scale(
    engine::Handle<uikit::RectTransform> target, uikit::Vector3 from, uikit::Vector3 to, float duration)
{
    float t = 0;
    // With 0.1 s the rate is 10, so a frame of 0.02 s adds 0.2 to t and about five such frames end
    // the loop. The huge rate lets a zero duration end with the first frame that has elapsed time.
    const float rate = duration > 0 ? 1 / duration : 1e9f;
    while (t < 1) {
        if (!target)
            co_return;
        t += static_cast<float>(GetWorld().GetTime().DeltaTime()) * rate;
        const float s = SmoothStep01(t);
        target->SetLocalScale(
            {from.X + (to.X - from.X) * s, from.Y + (to.Y - from.Y) * s, from.Z + (to.Z - from.Z) * s});
        co_await engine::WaitForNextFrame {};
    }
    if (target)
        target->SetLocalScale(to);
}

// ---- command bindings ----

void DragBinding::OnDrag(uikit::PointerEventData& data)
{
    Invoke(engine::Value(
        engine::Vector2 {data.Position.X - data.PressPosition.X, data.Position.Y - data.PressPosition.Y}));
}

void BeginDragBinding::OnBeginDrag(uikit::PointerEventData&)
{
    Invoke();
}

void EndDragBinding::OnEndDrag(uikit::PointerEventData&)
{
    Invoke();
}

void DropBinding::OnDrop(uikit::PointerEventData& data)
{
    const auto parameter = ArgumentType();
    if (!parameter) {
        Invoke();
        return;
    }
    if (engine::GameObject* dragged = data.PointerDrag.Get())
        for (const auto& component : dragged->Components()) {
            engine::Value candidate(component.get());
            // The first component that fits at all is taken; a better fit further on is not looked
            // for. Destroyed components can still be in the list and are skipped.
            if (!component->IsDestroyed() && parameter->Accepts(candidate) != engine::Fit::No) {
                InvokeWithArgument(candidate);
                return;
            }
        }
    InvokeWithArgument({}); // none: the dragged element has no such component
}

void SwipeBinding::OnBeginDrag(uikit::PointerEventData&)
{
    _hasDragTriggered = false;
}

void SwipeBinding::OnDrag(uikit::PointerEventData& data)
{
    const float dy = data.Position.Y - data.PressPosition.Y;
    // Strictly more than the threshold: with 10, a travel of 10 is nothing and 11 fires. The flag
    // then holds until the next drag begins, so turning back within the same drag does not fire
    // again.
    if (std::fabs(dy) > DragDistanceThreshold && !IsTriggerOnDragEnd && !_hasDragTriggered) {
        Invoke(engine::Value(std::int32_t {dy > 0 ? 1 : -1}));
        _hasDragTriggered = true;
    }
}

void SwipeBinding::OnEndDrag(uikit::PointerEventData& data)
{
    const float dy = data.Position.Y - data.PressPosition.Y;
    if (IsTriggerOnDragEnd && std::fabs(dy) > DragDistanceThreshold)
        Invoke(engine::Value(std::int32_t {dy > 0 ? 1 : -1}));
}

// ---- DragOverlayViewModel ----

float DragOverlayViewModel::X() const
{
    const auto* rect = GetComponent<uikit::RectTransform>();
    return rect ? rect->Position().X : 0;
}

void DragOverlayViewModel::Start()
{
    ViewModel::Start();
    _origPositionX = X();
}

void DragOverlayViewModel::Update()
{
    ViewModel::Update();
    const float x = X();
    // Standing exactly at the start keeps the last state. _isPlay begins as true, so a first move
    // to the right announces nothing, and it is changed before listeners are told, so they read
    // the new value.
    if (x > _origPositionX && !_isPlay) {
        _isPlay = true;
        RaisePropertyChanged("IsPlay", true);
    } else if (x < _origPositionX && _isPlay) {
        _isPlay = false;
        RaisePropertyChanged("IsPlay", false);
    }
}

// --- ChangeAlphaWithDragDistance ---

namespace {
float Distance(uikit::Vector3 a, uikit::Vector3 b)
{
    const float x = a.X - b.X, y = a.Y - b.Y, z = a.Z - b.Z;
    return std::sqrt(x * x + y * y + z * z);
}
} // namespace

void ChangeAlphaWithDragDistance::Start()
{
    if (!MaxDistanceIsInitialPosition)
        initialPositionSet = true;
}

uikit::Transform* ChangeAlphaWithDragDistance::findClosestTarget() const
{
    const uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    uikit::Transform* best = nullptr;
    float bestDistance = 0;
    for (const auto& handle : Targets) {
        uikit::Transform* target = handle.Get();
        if (!target || !own)
            continue;
        const float distance = Distance(own->Position(), target->Position());
        if (!best || distance < bestDistance) {
            best = target;
            bestDistance = distance;
        }
    }
    return best;
}

void ChangeAlphaWithDragDistance::Update()
{
    const uikit::Transform* own = uikit::Transform::Of(GetGameObject());
    if (!own)
        return;
    const ui::Drag* drag = Drag.Get();
    const bool dragging = drag && drag->IsDragging();
    if (dragging && MaxDistanceIsInitialPosition && !initialPositionSet) {
        MaxDistance = own->Position();
        initialPositionSet = true;
    }
    auto* group = GetComponent<uikit::CanvasGroup>();
    if ((initialPositionSet && ChangeAlphaWhenNotDragging) || dragging) {
        uikit::Transform* closest = findClosestTarget();
        // closestTarget outlives the drag, so a second drag towards the same target raises no
        // event.
        if (closest != closestTarget.Get()) {
            closestTarget = closest;
            OnClosestTargetDidChange.Invoke(closest);
        }
        if (!closest)
            return;
        const float full = Distance(MaxDistance, closest->Position());
        // With 400 between the far point and the target, 100 left to go gives 0.75. Distances
        // beyond 400 are clamped and give 0; when both points coincide there is nothing to divide
        // by and the element is opaque.
        const float d = std::clamp(Distance(own->Position(), closest->Position()), 0.0f, full);
        currentAlpha = full > 0 ? 1 - d / full : 1.0f;
        if (group)
            group->Alpha = currentAlpha;
    } else if (currentAlpha > 0) {
        // Runs once after a drag, since currentAlpha is then 0. As it also starts at 0, the group
        // keeps its own opacity until the first use.
        currentAlpha = 0;
        if (group)
            group->Alpha = 0;
    }
}

} // namespace ruvo::ui
