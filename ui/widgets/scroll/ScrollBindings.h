#pragma once

// Components placed on or under a scroll rect (found on their own object unless a setting names it): property
// bindings that switch dragging or the component from a value's truthiness, lock axes, set or reset the normalised
// position; trigger bindings that scroll to an end, start a ScrollToMeOnCall, reset or stop the list; scroll rect
// variants that filter drags by direction (ScrollRectDragBlocker) or multiply a horizontal fling
// (ScrollRectSpeed); and observers that announce drags, ask for more items past a position, reset the list when it
// is shown again, take over as content, glide on AdjustHorizontalScrollRect, colour a graphic by the position and log
// the velocity (at debug level). Handlers and listeners leave with their components. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

struct ScrollRectEnableDragEvent {
    ScrollDirection Direction = ScrollDirection::Horizontal;
    bool ShouldEnable = false;
};

struct AdjustHorizontalScrollRect {
    float NormalisedValue = 0;
    float Duration = 0;
    float InitialDelay = 0;
};

// The truthiness of a bound value: none is false, a bool itself, a text when not empty, a sequence when it has an
// element, anything else (a number too, even 0) true.
bool ScrollValueTruthiness(const engine::Value& value);

// Acts on changes of the value's truthiness (inverted with _inverse); the first value always acts.
class ScrollBinding : public PropertyBinding {
public:
    bool _inverse = false;

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;
    virtual bool ConvertValue(const engine::Value& value) const { return ScrollValueTruthiness(value) != _inverse; }
    // Dragging on the axes that were on when the binding woke (an axis that was off stays off).
    virtual void DoActiveUpdate(bool newActiveState);

    engine::Handle<uikit::ScrollRect> _targetScrollRect;
    std::optional<bool> _previousValue;

private:
    bool _initialHorizontal = false;
    bool _initialVertical = false;
};

// The same truthiness switches the scroll rect component on or off.
class ScrollRectActiveBinding final : public ScrollBinding {
protected:
    void DoActiveUpdate(bool newActiveState) override;
};

class ScrollRectLockBinding final : public PropertyBinding {
public:
    bool _horizontal = false;
    bool _vertical = false;
    void ReceiveValue(const engine::Value& value) override;
};

class ScrollRectNormalizedPositionBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class ResetScrollOnPropertyChange final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class ColorFromScrollRect final : public PropertyBinding {
public:
    enum class TrackedOrientation { Horizontal = 0, Vertical = 1 };
    engine::Handle<uikit::ScrollRect> _scrollRect;
    TrackedOrientation _trackedOrientation = TrackedOrientation::Horizontal;

    // A sequence of two colours: the colours at 0 and 1; anything else makes both white.
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    engine::Handle<uikit::Graphic> _graphic;
    uikit::Color _colorA {1, 1, 1, 1}, _colorB {1, 1, 1, 1};
    uikit::Vector2 _normalizedValue {0, 0};
    std::optional<std::size_t> _listener;
};

class ScrollToEndTriggerBinding final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class ScrollTriggerBinding final : public TriggerBinding {
public:
    bool _scrollToTop = false;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class ResetScrollOnTrigger final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class ScrollRectStopVelocityTrigger final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class ScrollRectDragBlocker final : public uikit::ScrollRect {
public:
    bool _allowHorizontalDrag = false;
    bool _allowVerticalDrag = false;

    bool AllowScrollingInDirection() const
    {
        return (_allowHorizontalDrag && Horizontal) || (_allowVerticalDrag && Vertical);
    }
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<GenericHandler<ScrollRectEnableDragEvent>> _onEnableDrag;
};

class ScrollRectSpeed final : public uikit::ScrollRect {
public:
    float DeviceFactor = 1;
    float Speed = 0;

    void OnEndDrag(uikit::PointerEventData& data) override;
};

class ScrollRectDragNotifier final : public engine::Component,
                                     public engine::Reflectable,
                                     public uikit::IBeginDragHandler,
                                     public uikit::IDragHandler,
                                     public uikit::IEndDragHandler {
public:
    engine::CallbackList<> BeginDrag;
    engine::CallbackList<> Drag;
    engine::CallbackList<> EndDrag;

    void OnBeginDrag(uikit::PointerEventData&) override { BeginDrag.Invoke(); }
    void OnDrag(uikit::PointerEventData&) override { Drag.Invoke(); }
    void OnEndDrag(uikit::PointerEventData&) override { EndDrag.Invoke(); }
};

// Asks once for more items (Refresh) when the list is dragged past _scrollRectRefreshPos, until FinishedRefreshing.
class RefreshScrollItems final : public engine::Component, public engine::Reflectable, public uikit::IDragHandler {
public:
    float _scrollRectRefreshPos = 0.6f;
    engine::CallbackList<> Refresh;

    void SendRefreshEvent();
    void FinishedRefreshing() { _isRefreshing = false; }
    bool IsRefreshing() const { return _isRefreshing; }
    void OnDrag(uikit::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::ScrollRect> _scrollRect;
    bool _isRefreshing = false;
};

// Puts the list back at _resetTo each time it is switched on again (never the first time).
class ResetScrollOnEnable final : public engine::Component, public engine::Reflectable {
public:
    float _resetTo = 1;
    engine::Handle<uikit::ScrollRect> _scrollRect;

    void HandleViewOpened();

protected:
    void OnEnable() override;

private:
    bool _isFirstEnable = true;
};

class ScrollContentActivator final : public engine::Component, public engine::Reflectable {
protected:
    void OnEnable() override;
};

// A debugging aid: the velocity at debug level every frame.
class ScrollRectVelocityObserver final : public engine::Component, public engine::Reflectable {
protected:
    void LateUpdate() override;
};

// Glides the horizontal position on AdjustHorizontalScrollRect (one move at a time; events during a move are
// dropped), while active.
class AdjustHorizontalScrollRectReciever final : public engine::Component, public engine::Reflectable {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Glide(AdjustHorizontalScrollRect request);
    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Coroutine _lerpRoutine;
    std::shared_ptr<GenericHandler<AdjustHorizontalScrollRect>> _handler;
};

// Two buttons that show there is more content above or below: they fade in by the vertical position (over
// heightPercentageFade of the range) when the content is taller than the list, and are pressable only when fully
// shown; Scroll (for their press handlers) moves the list towards that end until it nearly reaches it.
class ScrollIndicator final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float MinScrollingValue = 0.01f;
    static constexpr float MaxScrollingValue = 0.99f;
    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Handle<uikit::Button> _topScrollIndicatorButton;
    engine::Handle<uikit::Button> _bottomScrollIndicatorButton;
    float scrollSpeed = 0.1f;
    float heightPercentageFade = 0.2f;

    void Scroll(float scrollSide);
    void ToggleScroll();
    void RefreshScrollIndicatorVisual();
    bool ShouldShowScrollIndicator() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ToggleNextFrame();
    void Show(engine::Handle<uikit::CanvasGroup>& group, uikit::Button* button, float alpha);
    engine::Handle<uikit::CanvasGroup> _canvasGroupTopScrollIndicator;
    engine::Handle<uikit::CanvasGroup> _canvasGroupBottomScrollIndicator;
    bool _isScrolling = false;
    float _scrollSide = 0;
    bool _refreshedVisibility = false;
};

// Moves its own rectangle towards a world point (a 2D-vector payload), shifted back inside the screen's world bounds
// (less the edge buffers) on the axes it uses; any other payload is ignored.
class ScreenboundRectPositionTrigger final : public TriggerBinding {
public:
    bool _useXValue = true;
    bool _useYValue = true;
    float _xEdgeBuffer = 0;
    float _yEdgeBuffer = 0;

    void OnTriggerRaised(const engine::Value& data) override;
};

// Shows the target view model while the list on its object is at its bottom end and takes it out otherwise, each
// only while the view model is not transitioning.
class VisibleEndOfScroll final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float _positionThreshold = 0.001f;
    engine::Handle<ViewModel> _targetItem;

protected:
    void LateUpdate() override;

private:
    engine::Handle<uikit::ScrollRect> _scrollRect;
};

// Follows an item of the scroll content (its world position) and, once its local y passes the threshold, stays
// pinned at _anchoredPosYValue.
class ScrollRectAnchor final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _scrollRectItem;
    float _yPositionToStartPositionLock = 0;
    float _anchoredPosYValue = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowItem();
    uikit::Vector3 _anchoredPos {0, 0, 0};
};

// Doubles a fling of at least _minSpeedForBoost when the one finger on the screen lifts (two or more fingers change
// nothing).
class ScrollRectBooster final : public engine::Component, public engine::Reflectable {
public:
    float _minSpeedForBoost = 1000;

protected:
    void LateUpdate() override;

private:
    bool _wasTouchDown = false;
};

// Any value refreshes the ScrollIndicator on its object.
class ScrollIndicatorRefreshBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

struct ScrollBindingTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
