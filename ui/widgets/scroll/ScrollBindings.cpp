/*
 * Small components that let bound values, triggers and domain events steer a scroll rect, together
 * with a few scroll rect variants and per-frame observers. A bound value arrives in ReceiveValue
 * and a trigger in OnTriggerRaised; most then look up the scroll rect on their own object and do
 * nothing if it or a usable value is lacking. Normalized positions run from 0 at the left or
 * bottom to 1 at the right or top. Handlers for domain events live from OnEnable to OnDisable, and
 * coroutines do the work that spans frames. Register makes the types known to the engine under
 * their names.
 */
#include "ui/widgets/scroll/ScrollBindings.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/scroll/ScrollToTarget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ruvo::ui {

namespace {
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScrollRectVelocityObserver");
}

// Null when the object carries no scroll rect, so callers test the result before use.
uikit::ScrollRect* ScrollOn(const engine::Component& component)
{
    return component.GetComponent<uikit::ScrollRect>();
}
} // namespace

// Decides which bound values count as "on". Null, false, empty text and an empty sequence are off;
// whatever else arrives is on, so the number 0 and the text "false" both count as true.
bool ScrollValueTruthiness(const engine::Value& value)
{
    if (value.IsNull())
        return false;
    if (const bool* flag = value.TryGet<bool>())
        return *flag;
    if (const std::string* text = value.TryGet<std::string>())
        return !text->empty();
    if (const engine::Sequence* elements = value.AsSequence())
        return !elements->empty();
    return true;
}

// --- ScrollBinding ---

void ScrollBinding::Awake()
{
    PropertyBinding::Awake();
    _targetScrollRect = ScrollOn(*this);
    if (const uikit::ScrollRect* scroll = _targetScrollRect.Get()) {
        // The axes the list was set up with are remembered here, before any value changes them, so
        // that DoActiveUpdate can give back just those.
        _initialHorizontal = scroll->Horizontal;
        _initialVertical = scroll->Vertical;
    }
}

void ScrollBinding::ReceiveValue(const engine::Value& value)
{
    DoActiveUpdate(ConvertValue(value));
}

void ScrollBinding::DoActiveUpdate(bool newActiveState)
{
    // A repeated state is dropped, so it neither stops a running glide again nor overwrites axis
    // flags that other code has set in between.
    if (_previousValue == newActiveState)
        return;
    _previousValue = newActiveState;
    uikit::ScrollRect* scroll = _targetScrollRect.Get();
    if (!scroll)
        return;
    // Ends a glide before the axes change, so no leftover velocity carries on afterwards.
    scroll->StopMovement();
    // Only an axis that was on at Awake is switched: a list set up as vertical only gets Vertical
    // back on true, and its Horizontal stays as it was.
    if (_initialHorizontal)
        scroll->Horizontal = newActiveState;
    if (_initialVertical)
        scroll->Vertical = newActiveState;
}

// Switches the whole scroll rect component on or off and leaves the axis flags alone, in contrast
// to the base class, which keeps the component enabled and changes the flags.
void ScrollRectActiveBinding::DoActiveUpdate(bool newActiveState)
{
    if (_previousValue == newActiveState)
        return;
    _previousValue = newActiveState;
    if (uikit::ScrollRect* scroll = _targetScrollRect.Get())
        scroll->SetEnabled(newActiveState);
}

// --- the other property bindings ---

void ScrollRectLockBinding::ReceiveValue(const engine::Value& value)
{
    // True leaves the chosen axes free to scroll and false holds them. A value that is not a bool
    // is ignored, so the list keeps its present state.
    const bool* flag = value.TryGet<bool>();
    uikit::ScrollRect* scroll = ScrollOn(*this);
    if (!IsBindingComplete() || !flag || !scroll)
        return;
    // Axes not chosen in the settings keep whatever flag they have.
    if (_horizontal)
        scroll->Horizontal = *flag;
    if (_vertical)
        scroll->Vertical = *flag;
}

void ScrollRectNormalizedPositionBinding::ReceiveValue(const engine::Value& value)
{
    const auto* model = value.TryGet<ScrollRectNormalizedPositionModel>();
    uikit::ScrollRect* scroll = ScrollOn(*this);
    if (!model || !scroll)
        return;
    // Each axis has its own switch in the model, so one value can move the list along one axis
    // without disturbing its place on the other.
    if (model->ShouldUseHorizontalValue)
        scroll->SetHorizontalNormalizedPosition(model->HorizontalNormalizedPosition);
    if (model->ShouldUseVerticalValue)
        scroll->SetVerticalNormalizedPosition(model->VerticalNormalizedPosition);
}

void ResetScrollOnPropertyChange::ReceiveValue(const engine::Value&)
{
    uikit::ScrollRect* scroll = ScrollOn(*this);
    if (!scroll)
        return;
    // What the value is does not matter; its arrival sends the list to the top. Within 0.01 of the
    // top the list is left alone: 0.995 stays, while 0.5, or an overscrolled 1.02, is set to 1.
    const float position = scroll->VerticalNormalizedPosition();
    if (position < 0.99f || position > 1.01f)
        scroll->SetVerticalNormalizedPosition(1);
}

void ColorFromScrollRect::Awake()
{
    PropertyBinding::Awake();
    _graphic = GetComponent<uikit::Graphic>();
    // The scroll rect is a setting and may sit on another object, while the graphic is on this
    // one. The listener captures this component, which is why its handle is kept for OnDestroy.
    if (uikit::ScrollRect* scroll = _scrollRect.Get())
        _listener = scroll->OnValueChanged.AddListener([this](uikit::Vector2 position) {
            // The position is kept as well as applied, so that colours arriving later are blended
            // for the place the list is at and need not wait for the next scroll.
            _normalizedValue = position;
            Apply();
        });
}

void ColorFromScrollRect::OnDestroy()
{
    // The scroll rect may be destroyed first; then the handle gives null and there is nothing to
    // detach from.
    if (uikit::ScrollRect* scroll = _scrollRect.Get(); scroll && _listener)
        scroll->OnValueChanged.RemoveListener(*_listener);
    _listener.reset();
    PropertyBinding::OnDestroy();
}

void ColorFromScrollRect::ReceiveValue(const engine::Value& value)
{
    // White is the fallback for both ends, and a pair is taken only whole: if the value is no
    // sequence, has fewer than two elements, or one of the first two is not a colour, both stay
    // white. Further elements are ignored.
    _colorA = _colorB = {1, 1, 1, 1};
    if (const engine::Sequence* colors = value.AsSequence(); colors && colors->size() >= 2) {
        const auto* a = (*colors)[0].TryGet<uikit::Color>();
        const auto* b = (*colors)[1].TryGet<uikit::Color>();
        if (a && b) {
            _colorA = *a;
            _colorB = *b;
        }
    }
    Apply();
}

void ColorFromScrollRect::Apply()
{
    uikit::Graphic* graphic = _graphic.Get();
    if (!graphic)
        return;
    // Overscroll takes the position outside 0 to 1, and the clamp keeps the blend between the two
    // colours. At 0 the graphic shows the first colour, at 1 the second; at 0.25 a channel going
    // from 0.2 to 0.6 becomes 0.3.
    const float t = std::clamp(
        _trackedOrientation == TrackedOrientation::Vertical ? _normalizedValue.Y : _normalizedValue.X, 0.0f, 1.0f);
    graphic->SetColor({_colorA.R + (_colorB.R - _colorA.R) * t, _colorA.G + (_colorB.G - _colorA.G) * t,
        _colorA.B + (_colorB.B - _colorA.B) * t, _colorA.A + (_colorB.A - _colorA.A) * t});
}

// --- trigger bindings ---

void ScrollToEndTriggerBinding::OnTriggerRaised(const engine::Value&)
{
    // The end meant is the right one; the vertical position is not touched.
    if (uikit::ScrollRect* scroll = ScrollOn(*this))
        scroll->SetHorizontalNormalizedPosition(1);
}

void ScrollTriggerBinding::OnTriggerRaised(const engine::Value&)
{
    // The scrolling itself is left to the ScrollToMeOnCall on the same object; the setting only
    // tells it which way to go.
    if (auto* onCall = GetComponent<ScrollToMeOnCall>())
        onCall->BeginScroll(_scrollToTop);
}

void ResetScrollOnTrigger::OnTriggerRaised(const engine::Value&)
{
    uikit::ScrollRect* scroll = ScrollOn(*this);
    if (!scroll)
        return;
    // One trigger moves at most one axis. Vertical comes first and goes to its top, 1; the
    // horizontal axis goes to its left end, 0, only if vertical scrolling is off or already at the
    // top.
    if (scroll->Vertical && scroll->VerticalNormalizedPosition() != 1)
        scroll->SetVerticalNormalizedPosition(1);
    else if (scroll->Horizontal && scroll->HorizontalNormalizedPosition() != 0)
        scroll->SetHorizontalNormalizedPosition(0);
}

void ScrollRectStopVelocityTrigger::OnTriggerRaised(const engine::Value&)
{
    if (uikit::ScrollRect* scroll = ScrollOn(*this))
        scroll->StopMovement();
}

// --- scroll rect variants ---

void ScrollRectDragBlocker::OnEnable()
{
    ScrollRect::OnEnable();
    // Each event changes the flag of one direction and leaves the other as it was. The event names
    // no list, so every enabled blocker that hears it follows it.
    _onEnableDrag = DomainEvents::RegisterDomainEventHandler<ScrollRectEnableDragEvent>(
        [this](const ScrollRectEnableDragEvent& e) {
            (e.Direction == ScrollDirection::Vertical ? _allowVerticalDrag : _allowHorizontalDrag) = e.ShouldEnable;
        });
}

void ScrollRectDragBlocker::OnDisable()
{
    ScrollRect::OnDisable();
    // The handler captures this component, so it is taken off as soon as the component goes off
    // and registered anew on the next enable.
    if (_onEnableDrag)
        DomainEvents::UnregisterDomainEventHandler<ScrollRectEnableDragEvent>(*_onEnableDrag);
    _onEnableDrag.reset();
}

void ScrollRectDragBlocker::OnBeginDrag(uikit::PointerEventData& data)
{
    // Permission is asked at each stage of a drag, not just here; a begin that is refused does not
    // reach the base scroll rect.
    if (AllowScrollingInDirection())
        ScrollRect::OnBeginDrag(data);
}

void ScrollRectDragBlocker::OnDrag(uikit::PointerEventData& data)
{
    if (AllowScrollingInDirection())
        ScrollRect::OnDrag(data);
}

void ScrollRectDragBlocker::OnEndDrag(uikit::PointerEventData& data)
{
    if (AllowScrollingInDirection())
        ScrollRect::OnEndDrag(data);
}

void ScrollRectSpeed::OnEndDrag(uikit::PointerEventData& data)
{
    ScrollRect::OnEndDrag(data);
    // The factor grows with the release speed, so the resulting speed grows with its square. With
    // a DeviceFactor of 1, a release at 2000 gives a factor of 2 and a glide at 4000, while one at
    // 500 gives 0.5 and slows to 250. A list that is not horizontal keeps the Speed it already
    // has.
    if (Horizontal)
        Speed = std::fabs(Velocity().X / 1000) * DeviceFactor;
    SetVelocity({Velocity().X * Speed, Velocity().Y * Speed});
}

// --- observers ---

void RefreshScrollItems::Awake()
{
    _scrollRect = ScrollOn(*this);
}

void RefreshScrollItems::OnDrag(uikit::PointerEventData&)
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    // With both axes off there is no position to judge, so the drag is ignored.
    if (!scroll || (!scroll->Horizontal && !scroll->Vertical))
        return;
    // A list that scrolls both ways is judged by its horizontal position alone.
    const float position
        = scroll->Horizontal ? scroll->HorizontalNormalizedPosition() : scroll->VerticalNormalizedPosition();
    if (position > _scrollRectRefreshPos)
        SendRefreshEvent();
}

void RefreshScrollItems::SendRefreshEvent()
{
    // With no subscriber the method leaves before the flag is set, so a drag made after someone
    // subscribes can still ask for a refresh.
    if (Refresh.Empty() || _isRefreshing)
        return;
    // Set before the callbacks run, so a drag event they cause cannot ask a second time. OnDrag
    // comes here for every movement past the mark, and this flag makes one request out of them.
    _isRefreshing = true;
    Refresh.Invoke();
}

void ResetScrollOnEnable::OnEnable()
{
    // The first enable is let through without a reset, so the list first appears at the position
    // it was set up with; every later enable puts it back.
    if (_isFirstEnable) {
        _isFirstEnable = false;
        return;
    }
    HandleViewOpened();
}

void ResetScrollOnEnable::HandleViewOpened()
{
    // A scroll rect given in the settings wins; the one on this object is looked up only if none
    // is set.
    if (!_scrollRect)
        _scrollRect = ScrollOn(*this);
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    // The horizontal axis is moved for differences above 0.00001, the vertical one only above
    // 0.01. With a target of 1, a horizontal position of 0.995 is corrected and a vertical one is
    // left. Both axes share the one target value.
    if (scroll->Horizontal && std::fabs(scroll->HorizontalNormalizedPosition() - _resetTo) > 1e-5f)
        scroll->SetHorizontalNormalizedPosition(_resetTo);
    if (scroll->Vertical && std::fabs(scroll->VerticalNormalizedPosition() - _resetTo) > 0.01f)
        scroll->SetVerticalNormalizedPosition(_resetTo);
}

void ScrollContentActivator::OnEnable()
{
    // Enabling this object makes it the content of the scroll rect found through its parents, so
    // among several such objects under one scroll rect the one enabled last is what scrolls.
    if (auto* scroll = GetComponentInParent<uikit::ScrollRect>())
        scroll->Content = uikit::RectTransform::Of(GetGameObject());
}

void ScrollRectVelocityObserver::LateUpdate()
{
    // Writes a debug line every frame in which the object has a scroll rect, even when the list is
    // at rest.
    if (const uikit::ScrollRect* scroll = ScrollOn(*this))
        Log()->Debug("velocity " + std::to_string(scroll->Velocity().X) + ", " + std::to_string(scroll->Velocity().Y));
}

void AdjustHorizontalScrollRectReciever::Awake()
{
    _scrollRect = ScrollOn(*this);
}

void AdjustHorizontalScrollRectReciever::OnEnable()
{
    _handler = DomainEvents::RegisterDomainEventHandler<AdjustHorizontalScrollRect>(
        [this](const AdjustHorizontalScrollRect& request) {
            // A request that comes while a glide is running, or still waiting out its delay, is
            // dropped and not queued.
            if (!_lerpRoutine.IsRunning())
                _lerpRoutine = StartCoroutine(Glide(request));
        });
}

void AdjustHorizontalScrollRectReciever::OnDisable()
{
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<AdjustHorizontalScrollRect>(*_handler);
    _handler.reset();
}

// Takes the request by value, because the coroutine goes on over later frames, after the reference
// handed to the event handler is no longer valid.
engine::Routine AdjustHorizontalScrollRectReciever::Glide(AdjustHorizontalScrollRect request)
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        co_return;
    // Start and range are fixed before the delay, so scrolling done during the wait does not
    // change the path of the glide.
    const float start = scroll->HorizontalNormalizedPosition();
    const float range = request.NormalisedValue - start;
    float elapsed = 0;
    if (request.InitialDelay > 0)
        co_await engine::WaitForSeconds {static_cast<double>(request.InitialDelay)};
    // A duration of zero or less skips the loop, which also keeps the division below from meeting
    // a zero, and the list goes straight to its target.
    while (elapsed < request.Duration) {
        // Capped at the duration, so a long frame cannot carry the list past the target. Going
        // from 0.2 to 0.8 in 2 seconds, the list is at 0.5 after 1 second.
        elapsed = std::min(request.Duration, elapsed + static_cast<float>(GetWorld().GetTime().DeltaTime()));
        // The handle is asked again after each wait, since the scroll rect may have been destroyed
        // in the meantime; the pointer taken at the start must not be used here.
        if (uikit::ScrollRect* alive = _scrollRect.Get())
            alive->SetHorizontalNormalizedPosition(start + range * elapsed / request.Duration);
        co_await engine::WaitForNextFrame {};
    }
    // Sets the exact target, free of rounding from the steps, and serves as the only move when the
    // loop was skipped.
    if (uikit::ScrollRect* alive = _scrollRect.Get())
        alive->SetHorizontalNormalizedPosition(request.NormalisedValue);
}

// --- ScrollIndicator ---

void ScrollIndicator::Awake()
{
    // Buttons and their canvas groups are optional; Show passes over whichever is missing.
    if (uikit::Button* top = _topScrollIndicatorButton.Get())
        _canvasGroupTopScrollIndicator = top->GetComponent<uikit::CanvasGroup>();
    if (uikit::Button* bottom = _bottomScrollIndicatorButton.Get())
        _canvasGroupBottomScrollIndicator = bottom->GetComponent<uikit::CanvasGroup>();
    _isScrolling = false;
    _refreshedVisibility = false;
}

void ScrollIndicator::OnEnable()
{
    StartCoroutine(ToggleNextFrame());
}

void ScrollIndicator::RefreshScrollIndicatorVisual()
{
    // An inactive indicator needs no refresh now, because OnEnable starts the same check when it
    // comes back.
    if (IsActiveAndEnabled())
        StartCoroutine(ToggleNextFrame());
}

engine::Routine ScrollIndicator::ToggleNextFrame()
{
    // Waiting one frame lets the size check see the changes made to the list during the rest of
    // the current frame.
    co_await engine::WaitForNextFrame {};
    ToggleScroll();
}

bool ScrollIndicator::ShouldShowScrollIndicator() const
{
    const uikit::ScrollRect* scroll = _scrollRect.Get();
    const uikit::RectTransform* view = scroll ? uikit::RectTransform::Of(scroll->GetGameObject()) : nullptr;
    const uikit::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    // True only if the content is strictly taller than the view: 400 in a view of 100 needs the
    // indicators, 100 in 100 does not. A missing scroll rect or content also means none are shown.
    return view && content && content->SizeDelta().Y > view->SizeDelta().Y;
}

void ScrollIndicator::Show(engine::Handle<uikit::CanvasGroup>& group, uikit::Button* button, float alpha)
{
    if (uikit::CanvasGroup* canvasGroup = group.Get())
        canvasGroup->Alpha = alpha;
    // A button can be pressed only at full alpha, so one that is still fading in or out does not
    // react.
    if (button)
        button->SetInteractable(alpha >= 1);
}

void ScrollIndicator::ToggleScroll()
{
    // Sets both indicators fully on or off by size alone; from then on Update fades each of them
    // by the scroll position.
    const float alpha = ShouldShowScrollIndicator() ? 1.0f : 0.0f;
    Show(_canvasGroupTopScrollIndicator, _topScrollIndicatorButton.Get(), alpha);
    Show(_canvasGroupBottomScrollIndicator, _bottomScrollIndicatorButton.Get(), alpha);
}

void ScrollIndicator::Scroll(float scrollSide)
{
    // Only records the wish; Update does the moving, a step per frame. A positive side goes
    // towards the top, a negative one towards the bottom.
    _scrollSide = scrollSide;
    _isScrolling = true;
}

void ScrollIndicator::Update()
{
    uikit::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll)
        return;
    if (!ShouldShowScrollIndicator()) {
        // The flag keeps this to the first frame in which the content fits; it is cleared at the
        // end of Update once the content overflows again, so that the next change is acted on too.
        if (!_refreshedVisibility) {
            Show(_canvasGroupBottomScrollIndicator, _bottomScrollIndicatorButton.Get(), 0);
            _refreshedVisibility = true;
        }
        return;
    }
    float position = scroll->VerticalNormalizedPosition();
    // A fade length of zero or less would break the divisions below, so 1 stands in for it.
    const float fade = heightPercentageFade > 0 ? heightPercentageFade : 1.0f;
    // Alpha follows the distance from the top: nothing up to 0.4 fade lengths, full from 1.4 on.
    // With a fade of 0.1 and the list at 0.9, the distance of 0.1 gives 1 - 0.4 = 0.6. The bottom
    // indicator does the same with the distance from the bottom.
    Show(_canvasGroupTopScrollIndicator, _topScrollIndicatorButton.Get(),
        std::clamp((1 - position) / fade - 0.4f, 0.0f, 1.0f));
    Show(_canvasGroupBottomScrollIndicator, _bottomScrollIndicatorButton.Get(),
        std::clamp(position / fade - 0.4f, 0.0f, 1.0f));
    if (_isScrolling) {
        // From 0.5, a side of -1 and a speed of 0.02 lead to 0.48 in this frame. The clamp keeps
        // the step inside the list, and the movement goes on frame after frame until one of the
        // two limits is reached.
        position = std::clamp(position + _scrollSide * scrollSpeed, 0.0f, 1.0f);
        scroll->SetVerticalNormalizedPosition(position);
        if (position <= MinScrollingValue || position >= MaxScrollingValue)
            _isScrolling = false;
    }
    _refreshedVisibility = false;
}

void ScrollIndicatorRefreshBinding::ReceiveValue(const engine::Value&)
{
    // The value itself is not read: its arrival is taken as a sign that the list's size may have
    // changed.
    if (auto* indicator = GetComponent<ScrollIndicator>())
        indicator->RefreshScrollIndicatorVisual();
}

// --- registration ---

// --- ScreenboundRectPositionTrigger ---

namespace {
// The move along one axis that puts [low, high] (already moved by wanted) inside [min + buffer, max - buffer]:
// back from the low edge first, else from the high edge.
float BoundedMove(float wanted, float low, float high, float min, float max, float buffer)
{
    // For example, with min -5 and buffer 1 the edge may not lie below -4. A low edge at -6 gives
    // -2, so a wanted move of 4 becomes 6 and the edge ends at -4. This check returns first, so a
    // rect too wide for the space keeps its low edge inside and sticks out on the high side.
    const float belowMin = low - min - buffer;
    if (belowMin < 0)
        return wanted - belowMin;
    const float pastMax = high - max + buffer;
    return pastMax > 0 ? wanted - pastMax : wanted;
}
} // namespace

void ScreenboundRectPositionTrigger::OnTriggerRaised(const engine::Value& data)
{
    const auto* point = data.TryGet<uikit::Vector2>();
    auto* rect = uikit::RectTransform::Of(GetGameObject());
    const auto* screen = shell::ScreenManager::Instance();
    if (!point || !rect || !screen)
        return;
    const uikit::Vector3 position = rect->Position();
    // The move that would bring the rect's position onto the given point. It is added to the
    // corners below so that the bounds are tested for the place the rect would end up in, before
    // anything is moved.
    const uikit::Vector3 shift {point->X - position.X, point->Y - position.Y, 0};
    // Corner 0 serves as the low edge and corner 2 as the high edge on both axes.
    const auto corners = rect->GetWorldCorners();
    const uikit::Vector2 min = screen->ScreenMinWorldCoords();
    const uikit::Vector2 max = screen->ScreenMaxWorldCoords();
    // An axis that is switched off gets a move of 0: it neither follows the point nor is pushed
    // back inside the screen.
    const float x = _useXValue
        ? BoundedMove(shift.X, corners[0].X + shift.X, corners[2].X + shift.X, min.X, max.X, _xEdgeBuffer)
        : 0;
    const float y = _useYValue
        ? BoundedMove(shift.Y, corners[0].Y + shift.Y, corners[2].Y + shift.Y, min.Y, max.Y, _yEdgeBuffer)
        : 0;
    TransformExtensions::SetWorldPosition(*rect, {position.X + x, position.Y + y, position.Z});
}

// --- VisibleEndOfScroll ---

void VisibleEndOfScroll::LateUpdate()
{
    if (!_scrollRect)
        _scrollRect = ScrollOn(*this);
    uikit::ScrollRect* scroll = _scrollRect.Get();
    ViewModel* target = _targetItem.Get();
    // During a transition the target is left to finish, since this check runs every frame and
    // would otherwise ask again. If the list has moved meanwhile, the first frame after the
    // transition sees it.
    if (!scroll || !target || target->IsTransitioning())
        return;
    // The vertical position falls to 0 at the bottom, so the end is reached at or below the
    // threshold.
    const bool atEnd = scroll->VerticalNormalizedPosition() <= _positionThreshold;
    const bool shown = target->GetGameObject().ActiveSelf();
    if (atEnd && !shown)
        target->Transition(nullptr, false);
    else if (!atEnd && shown)
        target->TransitionOut(false);
}

// --- ScrollRectAnchor ---

void ScrollRectAnchor::Awake()
{
    FollowItem();
}

void ScrollRectAnchor::Update()
{
    // Following comes before the lock test, so the test sees where the item is and not the height
    // pinned in the last frame; otherwise the object would not come loose when the item moves back
    // down.
    FollowItem();
    auto* rect = uikit::RectTransform::Of(GetGameObject());
    if (!rect)
        return;
    const uikit::Vector3 local = TransformExtensions::LocalPosition(*rect);
    if (local.Y > _yPositionToStartPositionLock) {
        // Above the lock height only Y is pinned, while X and Z go on following the item. With a
        // lock at 300 and a pinned value of 320, an item at 310 puts the object at 320 and one at
        // 290 leaves it at 290.
        _anchoredPos = {local.X, _anchoredPosYValue, local.Z};
        TransformExtensions::SetLocalPosition(*rect, _anchoredPos);
    }
}

void ScrollRectAnchor::FollowItem()
{
    const uikit::RectTransform* item = _scrollRectItem.Get();
    auto* rect = uikit::RectTransform::Of(GetGameObject());
    // Copies the world position, so the object and the item may have different parents.
    if (item && rect)
        TransformExtensions::SetWorldPosition(*rect, item->Position());
}

// --- ScrollRectBooster ---

void ScrollRectBooster::LateUpdate()
{
    const uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld());
    // Counts touches on the whole screen, not just on this list; without an event system there are
    // none.
    const int touches = events ? events->TouchCount() : 0;
    if (touches == 1) {
        _wasTouchDown = true;
        return;
    }
    // With more than one finger down nothing is decided and the remembered touch is kept, so the
    // boost waits until all fingers are up.
    if (touches > 1 || !_wasTouchDown)
        return;
    // Cleared before the speed test, so each release gets one chance of a boost and the doubled
    // velocity is not doubled again in the next frame.
    _wasTouchDown = false;
    if (uikit::ScrollRect* scroll = ScrollOn(*this)) {
        const uikit::Vector2 velocity = scroll->Velocity();
        // The speed is the length of the velocity over both axes: (300, 400) counts as 500, so
        // with a minimum of 450 it is boosted to (600, 800).
        if (std::hypot(velocity.X, velocity.Y) >= _minSpeedForBoost)
            scroll->SetVelocity({velocity.X * 2, velocity.Y * 2});
    }
}

void ScrollBindingTypes::Register(engine::TypeRegistry& registry)
{
    // ScrollBinding stands for the whole set: it is the first type defined below, so finding it
    // means that an earlier call has registered them and this one must not do so twice.
    if (registry.Find(typeid(ScrollBinding)))
        return;
    registry.Define<ScrollBinding, PropertyBinding>("ScrollBinding")
        .Creatable()
        .Setting("_inverse", &ScrollBinding::_inverse);
    // Names ScrollBinding as its base, which is defined just before it.
    registry.Define<ScrollRectActiveBinding, ScrollBinding>("ScrollRectActiveBinding").Creatable();
    registry.Define<ScrollRectLockBinding, PropertyBinding>("ScrollRectLockBinding")
        .Creatable()
        .Setting("_horizontal", &ScrollRectLockBinding::_horizontal)
        .Setting("_vertical", &ScrollRectLockBinding::_vertical);
    registry.Define<ScrollRectNormalizedPositionBinding, PropertyBinding>("ScrollRectNormalizedPositionBinding")
        .Creatable();
    registry.Define<ResetScrollOnPropertyChange, PropertyBinding>("ResetScrollOnPropertyChange").Creatable();
    registry.Define<ColorFromScrollRect, PropertyBinding>("ColorFromScrollRect")
        .Creatable()
        .Setting("_scrollRect", &ColorFromScrollRect::_scrollRect);
    registry.Define<ScrollToEndTriggerBinding, TriggerBinding>("ScrollToEndTriggerBinding").Creatable();
    registry.Define<ScrollTriggerBinding, TriggerBinding>("ScrollTriggerBinding")
        .Creatable()
        .Setting("_scrollToTop", &ScrollTriggerBinding::_scrollToTop);
    registry.Define<ResetScrollOnTrigger, TriggerBinding>("ResetScrollOnTrigger").Creatable();
    registry.Define<ScrollRectStopVelocityTrigger, TriggerBinding>("ScrollRectStopVelocityTrigger").Creatable();
    registry.Define<ScrollRectDragBlocker, uikit::ScrollRect>("ScrollRectDragBlocker")
        .Creatable()
        .Setting("_allowHorizontalDrag", &ScrollRectDragBlocker::_allowHorizontalDrag)
        .Setting("_allowVerticalDrag", &ScrollRectDragBlocker::_allowVerticalDrag);
    registry.Define<ScrollRectSpeed, uikit::ScrollRect>("ScrollRectSpeed")
        .Creatable()
        .Setting("DeviceFactor", &ScrollRectSpeed::DeviceFactor);
    registry.Define<ScrollRectDragNotifier, engine::Reflectable>("ScrollRectDragNotifier").Creatable();
    registry.Define<RefreshScrollItems, engine::Reflectable>("RefreshScrollItems")
        .Creatable()
        .Setting("_scrollRectRefreshPos", &RefreshScrollItems::_scrollRectRefreshPos);
    // HandleViewOpened is registered by name besides the settings, so the reset can also be called
    // without the object being enabled anew.
    registry.Define<ResetScrollOnEnable, engine::Reflectable>("ResetScrollOnEnable")
        .Creatable()
        .Setting("_resetTo", &ResetScrollOnEnable::_resetTo)
        .Setting("_scrollRect", &ResetScrollOnEnable::_scrollRect)
        .Method("HandleViewOpened", &ResetScrollOnEnable::HandleViewOpened);
    registry.Define<ScrollContentActivator, engine::Reflectable>("ScrollContentActivator").Creatable();
    // Scroll is registered by name with its float argument, which is how a caller that knows only
    // names can start the movement in either direction.
    registry.Define<ScrollIndicator, engine::Reflectable>("ScrollIndicator")
        .Creatable()
        .Setting("_scrollRect", &ScrollIndicator::_scrollRect)
        .Setting("_topScrollIndicatorButton", &ScrollIndicator::_topScrollIndicatorButton)
        .Setting("_bottomScrollIndicatorButton", &ScrollIndicator::_bottomScrollIndicatorButton)
        .Setting("scrollSpeed", &ScrollIndicator::scrollSpeed)
        .Setting("heightPercentageFade", &ScrollIndicator::heightPercentageFade)
        .Method("Scroll", &ScrollIndicator::Scroll);
    registry.Define<ScrollIndicatorRefreshBinding, PropertyBinding>("ScrollIndicatorRefreshBinding").Creatable();
    registry.Define<ScreenboundRectPositionTrigger, TriggerBinding>("ScreenboundRectPositionTrigger")
        .Creatable()
        .Setting("_useXValue", &ScreenboundRectPositionTrigger::_useXValue)
        .Setting("_useYValue", &ScreenboundRectPositionTrigger::_useYValue)
        .Setting("_xEdgeBuffer", &ScreenboundRectPositionTrigger::_xEdgeBuffer)
        .Setting("_yEdgeBuffer", &ScreenboundRectPositionTrigger::_yEdgeBuffer);
    registry.Define<VisibleEndOfScroll, engine::Reflectable>("VisibleEndOfScroll")
        .Creatable()
        .Setting("_targetItem", &VisibleEndOfScroll::_targetItem);
    registry.Define<ScrollRectAnchor, engine::Reflectable>("ScrollRectAnchor")
        .Creatable()
        .Setting("_scrollRectItem", &ScrollRectAnchor::_scrollRectItem)
        .Setting("_yPositionToStartPositionLock", &ScrollRectAnchor::_yPositionToStartPositionLock)
        .Setting("_anchoredPosYValue", &ScrollRectAnchor::_anchoredPosYValue);
    registry.Define<ScrollRectBooster, engine::Reflectable>("ScrollRectBooster")
        .Creatable()
        .Setting("_minSpeedForBoost", &ScrollRectBooster::_minSpeedForBoost);
    registry.Define<ScrollRectVelocityObserver, engine::Reflectable>("ScrollRectVelocityObserver").Creatable();
    registry.Define<AdjustHorizontalScrollRectReciever, engine::Reflectable>("AdjustHorizontalScrollRectReciever")
        .Creatable();
}

} // namespace ruvo::ui
