#pragma once

// Moving a scroll rect so that a chosen element comes into view: the target-position helpers
// (ScrollRectExtensions), the normalised-position model view models send, MoveScrollRectTrigger (a timed, eased
// move to a MoveScrollRectData's target with its callback), MoveElementIntoScrollRectViewportTrigger (the least
// move that brings an element inside the viewport, at once) and ScrollToMe with its variants (an element that
// scrolls its list to itself by a critically damped move). The scroll axis is x when the horizontal flag is set,
// else y. A scroll range of zero (content no longer than its viewport) moves nothing instead of dividing by it.
// Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/MoveScrollRectData.h"

#include <functional>
#include <string>

namespace ruvo::ui {

namespace ScrollRectExtensions {
// The normalised position at which the target sits at onScreenPosition of the viewport along the scroll axis (0:
// its min edge on the viewport's min edge, 1: its max edge on the viewport's max edge), unclamped; the current
// position when there is no range to scroll.
uikit::Vector2 CalculateTargetsNormalizedPosition(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition);
// The same, clamped to 0..1 and set at once.
void SetNormalizedPositionOnTarget(
    uikit::ScrollRect& scrollRect, const uikit::RectTransform& target, float onScreenPosition);
} // namespace ScrollRectExtensions

struct ScrollRectNormalizedPositionModel {
    float VerticalNormalizedPosition = 0;
    float HorizontalNormalizedPosition = 0;
    bool ShouldUseVerticalValue = true;
    bool ShouldUseHorizontalValue = true;

    ScrollRectNormalizedPositionModel() = default;
    ScrollRectNormalizedPositionModel(float vertical, float horizontal, bool useVertical, bool useHorizontal);
    void ApplyTo(uikit::ScrollRect* scrollRect) const;
};

struct ScrollToMeFinishedEvent {
    std::string eventTriggerTag;
};

// Takes a MoveScrollRectData (anything else: an error in the log). A request replaced by a newer one, or cut short
// because the binding was switched off, is told false, so no waiter hangs.
class MoveScrollRectTrigger final : public TriggerBinding {
public:
    engine::AnimationCurve _transitionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine Move(MoveScrollRectData request);
    void Complete(bool reached);
    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Coroutine _currentScroll;
    std::function<void(bool)> _currentScrollOnComplete;
};

// Takes the element's rectangle transform (anything else is ignored) and moves the list by the least amount that
// brings the element inside the viewport, at once.
class MoveElementIntoScrollRectViewportTrigger final : public TriggerBinding {
public:
    bool _useRelativePositioning = false;
    bool _viewPortIsInverted = false;
    bool _canViewportRectChangeSize = false;

protected:
    void Start() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    void TakeViewportRange();
    float AxisPosition() const;
    engine::Handle<uikit::ScrollRect> _scrollRect;
    float _viewportMin = 0, _viewportMax = 0, _viewPortSize = 0;
};

// An element that scrolls its list (the nearest scroll rect above it) to itself when it becomes active. The move
// ends on arrival, after four times _secondsToArrive, at an end of the range (with _snapToView) or when aborted
// (another ScrollToMe under the same list starting); then the list stops, the animator trigger and the domain
// event are raised and the element can switch itself off.
class ScrollToMe : public engine::Component, public engine::Reflectable {
public:
    bool _scrollFromBottom = false;
    float _secondsToArrive = 1;
    bool _disableAfterArrive = false;
    std::string _raiseEndAnimatorTrigger;
    std::string _domainTriggerRaise;
    bool _setScrollMovementType = true;
    bool _resetScrollMovementType = true;
    bool _snapToView = false;
    bool _setAnchorTop = false;
    engine::Handle<uikit::ScrollRect> _scrollRect;

    void Abort();
    bool IsScrolling() const { return _scrolling; }

protected:
    void OnEnable() override { Activate(); }
    virtual void Activate();
    void StartScroll(bool forceTop);
    virtual float DestPositionY(
        bool forceTop, const uikit::RectTransform& viewport, const uikit::RectTransform& element, float contentY) const;

private:
    engine::Routine Scroll(bool forceTop);
    void Finish();
    bool _isAborted = false;
    bool _scrolling = false;
    uikit::ScrollRect::MovementType _origMovementType = uikit::ScrollRect::MovementType::Elastic;
};

// Scrolls only when asked (BeginScroll), with _snapToView on.
class ScrollToMeOnCall final : public ScrollToMe {
public:
    ScrollToMeOnCall() { _snapToView = true; }
    void SetScrollDuration(float duration) { _secondsToArrive = duration; }
    void SetAnchorTop(bool setTop) { _setAnchorTop = setTop; }
    void SetScrollRectAnchorTop(float topAnchorPos);
    void BeginScroll(bool forceTop);

protected:
    void Activate() override { }
};

// Moves the list only as far as needed to show the whole element; aborts when switched off.
class ScrollToReveal final : public ScrollToMe {
protected:
    void OnDisable() override { Abort(); }
    float DestPositionY(bool forceTop, const uikit::RectTransform& viewport, const uikit::RectTransform& element,
        float contentY) const override;
};

struct ScrollToTargetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
