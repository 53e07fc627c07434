#pragma once

// Tweens that move an element. TweenPosition moves a UI element from a start position to a destination along two
// progress curves (one per axis), to a fixed point or to where a registered flight target sits (TweenTargets.h):
// this is how granted rewards fly to their counters. Its variants place the element in world space
// (TweenWorldPosition), launch copies of its image instead of moving it (TweenPositionImageCopy); besides them a
// world-space move in three axes (TweenPositionInWorldSpace) and an ease of the anchored position towards a point
// axis by axis (TweenRectTransformAnchoredPosition). Timing, completion, interrupt and reset are TweenAnimatable's;
// a run without its element or its curves logs a warning and completes without moving. Curves default to a straight
// line from 0 to 1. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/TweenAnimatable.h"
#include "ui/widgets/TweenTargets.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class TweenPosition : public TweenAnimatable {
public:
    // The destination is looked up among the registered flight targets.
    bool UseTarget = false;
    // The destination (given or looked up) is a world position, turned into the element's parent space.
    bool _useWorldCoordinates = false;
    // The interpolation factor is held to 0 to 1 (no overshoot).
    bool _shouldClampLerp = false;
    engine::AnimationCurve XPositionAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve YPositionAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    ui::TweenTargetType TweenTargetType = ui::TweenTargetType::BonusRoll;
    ui::TweenTargetContext TweenTargetContext = ui::TweenTargetContext::EndOfGame;
    // Each forward run and each ResetTween take the start position from where the element is.
    bool _shouldSetPositionFromRectTransform = true;
    std::string DynamicIdentifier;
    engine::Vector2 Destination {0, 0};
    engine::Vector2 StartPosition {0, 0};
    // Moves the element under the root of its hierarchy (keeping its world position) before a forward run.
    bool _parentToUIRoot = false;
    // Each animated move bends the two curves by a random offset from the range (x: horizontal, y: vertical curve).
    bool _addRandomness = false;
    engine::Vector2 _minXYRandomness {0, 0};
    engine::Vector2 _maxXYRandomness {0, 0};
    // Before a forward run the anchors move to the parent's centre without moving the element on screen.
    bool _centreAnchorPoints = true;

    bool ParentToUIRoot() const { return _parentToUIRoot; }

    // A run from the destination back to StartPosition; nothing is prepared.
    void ReverseTween();
    // The base reset, then the start position: where the element is (with _shouldSetPositionFromRectTransform) or
    // StartPosition.
    void ResetTween() override;
    // The base reset, then the element goes to StartPosition.
    void ResetTweenAndPosition();

    // Registered target (root or world space) or Destination, turned into parent space with _useWorldCoordinates.
    virtual engine::Vector2 GetDestination() const;
    // Moves another element from StartPosition to GetDestination() (both taken now), or between the given ends, and
    // then calls the callback with it. The caller runs the routine; IsRunning and IsComplete are left alone.
    engine::Routine AnimateInstance(
        engine::Handle<uikit::RectTransform> instance, std::function<void(uikit::RectTransform&)> callback = {});
    engine::Routine AnimateInstance(engine::Handle<uikit::RectTransform> instance, engine::Vector2 start,
        engine::Vector2 destination, std::function<void(uikit::RectTransform&)> callback = {});
    // Adds an offset drawn from minimum to maximum, negated on a coin flip, to every key but the first and the last.
    static void RandomiseCurve(engine::AnimationCurve& curve, float minimum, float maximum);

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    // Puts the element at Destination itself (not a target's place) and completes.
    void OnInterrupted() override;

    // The position a tween moves: the anchored position here, the world position in TweenWorldPosition.
    virtual void ApplyPosition(uikit::RectTransform& rect, engine::Vector2 position);
    virtual engine::Vector2 RetrievePosition(const uikit::RectTransform& rect) const;

    // False (with a warning) when a run cannot move the element.
    bool CanRun() const;
    void PrepareElement(uikit::RectTransform& rect);

    engine::Handle<uikit::RectTransform> _rectTransform;

private:
    engine::Routine ReverseRun();
    engine::Routine DriveReverse();
};

// Positions are world positions (x and y; z that of the root of the element's hierarchy).
class TweenWorldPosition : public TweenPosition {
protected:
    void ApplyPosition(uikit::RectTransform& rect, engine::Vector2 position) override;
    engine::Vector2 RetrievePosition(const uikit::RectTransform& rect) const override;
};

// Launches copies of the element's image to the destination, one every _delayBetweenCopy seconds; the element stays.
// ResetTween makes the copies (inactive, under the root of the hierarchy); each is destroyed when it arrives, and
// copies that were made but never launched are destroyed when new ones are made and with the tween.
class TweenPositionImageCopy : public TweenPosition {
public:
    int _numberOfCopy = 1;
    float _delayBetweenCopy = 0;

    void ResetTween() override;
    std::size_t PreparedCopies() const { return _instances.size(); }

protected:
    engine::Routine AnimationCoroutine() override;
    void OnDestroy() override;

private:
    void DestroyPreparedCopies();
    std::vector<engine::Handle<uikit::RectTransform>> _instances;
};

// Moves the object's world position in three axes; an axis without a curve keeps its start and jumps to the
// destination at the end. An interrupt does nothing: the move runs to its end.
class TweenPositionInWorldSpace : public TweenAnimatable {
public:
    engine::Vector3 destination {0, 0, 0};
    std::optional<engine::AnimationCurve> _xPositionAnimationCurve;
    std::optional<engine::AnimationCurve> _yPositionAnimationCurve;
    std::optional<engine::AnimationCurve> _zPositionAnimationCurve;

protected:
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override { }
};

// Eases the anchored position towards DestinationValue: each step closes the curve's share of the distance left,
// so the path depends on the frame rate and a curve that reaches 1 lands exactly. An axis not animated keeps its
// start and jumps at the end.
class TweenRectTransformAnchoredPosition : public TweenAnimatable {
public:
    bool _animateX = false;
    engine::AnimationCurve _animationCurveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _animateY = false;
    engine::AnimationCurve _animationCurveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The anchored position when the tween was created.
    engine::Vector2 InitialValue {0, 0};
    engine::Vector2 DestinationValue {0, 0};

    // The base reset, then the anchored position goes back to InitialValue.
    void ResetTween() override;
    // Puts the element at DestinationValue and completes.
    void CompleteAnimation();

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override { CompleteAnimation(); }

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
};

// What view models hand a position tween's binding: where to go and in how many seconds (0: at once).
struct TweenPositionData {
    engine::Vector2 Destination {0, 0};
    float Duration = 0;
    friend bool operator==(const TweenPositionData&, const TweenPositionData&) = default;
};

} // namespace ruvo::ui
