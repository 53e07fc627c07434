#pragma once

// Moving a scroll rect so that a chosen element comes into view: the target-position helpers
// (ScrollRectExtensions), the normalised-position model view models send, MoveScrollRectTrigger (a timed, eased
// move to a MoveScrollRectData's target with its callback), MoveElementIntoScrollRectViewportTrigger (the least
// move that brings an element inside the viewport, at once) and ScrollToMe with its variants (an element that
// scrolls its list to itself by a critically damped move); ScrollRectWithFocus with its trigger (a list that brings
// a child onto the screen), NormalizedPositionContent (the same rules for a content moved without a scroll rect)
// with LayerScrollControl driving such layers, ScrollToNewContentVertical and KeepInViewportWithinContainerBounds.
// The scroll axis is x when the horizontal flag is set, else y. A scroll range of zero (content no longer than its
// viewport) moves nothing instead of dividing by it. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBounds.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/MoveScrollRectData.h"
#include "ui/widgets/layout/ShearUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
}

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

// A scroll rect that can bring a given child of its content onto the screen: its content carries a horizontal or
// vertical layout group of equally long elements (the collection binding's item template, or the first child). Its
// set-up before the first frame checks that and, on a fault, warns and switches the focus moves off for good.
class ScrollRectWithFocus final : public uikit::ScrollRect {
public:
    bool UsingCollectionBinding() const { return _usingCollectionBinding; }
    uikit::Vector2 TargetNormalizedPosition() const { return _targetNormalizedPosition; }
    void TargetNormalizedPosition(uikit::Vector2 value)
    {
        _targetNormalizedPosition = value;
        _shouldMoveScrollRect = true;
    }
    bool SetupError() const { return _setupError; }

    // Glides (linearly, over scrollDuration seconds; at once for 0 or less) to the position that shows the element:
    // the ends for the first and last element, otherwise only when the element lies off screen, onto the edge it
    // lies beyond.
    void MoveElementOntoScreen(int targetElementIndex, float scrollDuration, float aestheticOffset);
    // The normalized position that puts element index of elementCount on the viewport's max edge
    // (onScreenPosition 1) or its min edge (0); (0, 0) when every element fits.
    uikit::Vector2 GetTargetPosition(int index, int elementCount, float aestheticOffset, float onScreenPosition) const;

protected:
    void Start() override;

private:
    void Warn(const std::string& message);
    engine::Routine Glide(uikit::Vector2 target, float duration);
    uikit::RectTransform* _scrollRectTransform = nullptr;
    uikit::Vector2 _minOnScreenCoords {0, 0};
    uikit::Vector2 _maxOnScreenCoords {0, 0};
    float _elementSize = 0;
    float _adjustedElementSize = 0;
    engine::Handle<uikit::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    bool _usingCollectionBinding = false;
    uikit::Vector2 _targetNormalizedPosition {0, 0};
    bool _shouldMoveScrollRect = false;
    bool _setupError = false;
};

// Takes a MoveScrollRectWithFocusData (anything else: an error in the log) to the ScrollRectWithFocus on its object.
class MoveScrollRectWithFocusTrigger final : public TriggerBinding {
protected:
    void Start() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<ScrollRectWithFocus> _scrollRect;
};

// The normalized-position rules of a scroll view for a content moved inside a viewport without one (parallax
// layers): reads and writes of the position, and target positions for an element, an extent or a world point.
class NormalizedPositionContent final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::RectTransform> _content;
    engine::Handle<uikit::RectTransform> _viewport;
    bool _horizontal = true;

    uikit::Vector2 NormalizedPosition();
    void NormalizedPosition(uikit::Vector2 value);
    float HorizontalNormalizedPosition();
    void HorizontalNormalizedPosition(float value) { SetOnAxis(value, 0); }
    float VerticalNormalizedPosition();
    void VerticalNormalizedPosition(float value) { SetOnAxis(value, 1); }

    uikit::Vector2 CalculateTargetsNormalizedPosition(const uikit::RectTransform& target, float onScreenPosition);
    uikit::Vector2 CalculateTargetsNormalizedPosition(float focusItemMin, float focusItemMax, float onScreenPosition);
    uikit::Vector2 CalculateTargetsNormalizedPosition(uikit::Vector3 target, float onScreenPosition);

protected:
    void Awake() override;

private:
    void UpdateBounds();
    void SetOnAxis(float value, int axis);
    uikit::RectTransform* ViewRect() const;
    engine::Handle<uikit::RectTransform> _viewRect;
    uikit::ScrollBounds::Box _contentBounds;
    uikit::ScrollBounds::Box _viewBounds;
};

// Keeps a vertical list on its newest content: when the content's child count changes, the list moves (a frame
// later, over _lerpSeconds) to its top (_newContentAtTop) or bottom.
class ScrollToNewContentVertical final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::ScrollRect> _scrollRect;
    bool _newContentAtTop = false;
    float _lerpSeconds = 0;

protected:
    void LateUpdate() override;

private:
    engine::Routine MoveToEnd();
    int _previousNumChildren = 0;
};

// Raised by a ladder whenever its scroll position changes while it is visible: its section headers follow.
struct RepositionRankHeadersEvent { };

// A section header that follows the screen's centre while staying inside its section (its parent), with the
// buffers as margins; either axis can be left alone.
class KeepInViewportWithinContainerBounds final : public engine::Component, public engine::Reflectable {
public:
    bool _useXValue = true;
    bool _useYValue = true;
    float _xEdgeBuffer = 0;
    float _yEdgeBuffer = 0;

    void RepositionElement();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Handle<uikit::RectTransform> _rankRectTransform;
    std::shared_ptr<GenericHandler<RepositionRankHeadersEvent>> _handler;
};

// Drives parallax layers and a sheared floor from a control scroll rect: each change of its position skews the
// floor, moves it against the scroll and hands the position to every layer.
class LayerScrollControl final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::ScrollRect> controlRect;
    std::vector<engine::Handle<NormalizedPositionContent>> _parallaxLayerContents;
    engine::Handle<engine::GameObject> _shearFloorGO;
    engine::Handle<ShearUIController> _shearFloor;
    float _shearSpeed = 300;

    void OnControlChanged(uikit::Vector2 position);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    uikit::UiEvent<uikit::Vector2>::ListenerId _listener = 0;
};

struct ScrollToTargetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
