#pragma once

// Focus effects of marquee pages: each member changes one thing of its page (a canvas group's alpha, a canvas's
// sorting order, the page's scale) by the page's horizontal distance from the marquee's centre, so that the page in
// focus stands out. They work in the late phase, after the marquee has moved its content, and only when the
// distance changed. CarouselItem turns a page about its vertical axis by its distance from its viewport's centre.
// Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <limits>
#include <optional>

namespace ruvo::ui {

class MarqueeLerpOnFocusedItem : public engine::Component, public engine::Reflectable {
public:
    // The horizontal offset of the page in focus.
    static constexpr float FocusedItemXPosition = 0.0f;

    // Settings.
    engine::Handle<uikit::Transform> _marqueeItemTransform; // the measured transform; the own one when unset
    float _defaultValue = 1;
    float _lowerLimit = 0;
    float _upperLimit = 1;
    float _minDistance = 0;
    float _maxDistance = 300;
    bool _reverseValue = false;
    bool _useAnimationCurve = false;
    std::optional<engine::AnimationCurve> _animationCurve;

    static void Register(engine::TypeRegistry& registry);

    float LerpValue() const { return _lerpValue; }
    void SetLerpValue(float value) { _lerpValue = value; }

    // True when the member's target is there.
    virtual bool NullChecksPassed() const = 0;
    // LerpValue for a page currentXPosition units right (positive) or left of the marquee's centre.
    virtual void CalculateLerpValue(float currentXPosition);
    // Writes LerpValue to the member's target.
    virtual void ApplyLerpValueFunction() = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::RectTransform> _marqueeTransform;
    float _lerpValue = 0;
    float _previousXPosition = std::numeric_limits<float>::infinity();
};

class MarqueeLerpCanvasGroupAlphaOnFocusedItem final : public MarqueeLerpOnFocusedItem {
public:
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
    bool NullChecksPassed() const override { return static_cast<bool>(_canvasGroup); }
    void ApplyLerpValueFunction() override;
};

// The sorting order between the two values, rounded to the nearest integer with halves to even.
class MarqueeLerpCanvasSortOrderOnFocusedItem final : public MarqueeLerpOnFocusedItem {
public:
    engine::Handle<uikit::Canvas> _canvas;
    int _minSortingLayer = 0;
    int _maxSortingLayer = 0;
    bool NullChecksPassed() const override { return static_cast<bool>(_canvas); }
    void ApplyLerpValueFunction() override;
};

class MarqueeLerpScaleOnFocusedItem final : public MarqueeLerpOnFocusedItem {
public:
    bool NullChecksPassed() const override { return true; }
    void ApplyLerpValueFunction() override;
};

// Turns its page by half a degree per unit of distance between the page's centre and the centre of its parent's
// parent (the viewport), at most 88 degrees either way.
class CarouselItem final : public engine::Component, public engine::Reflectable {
public:
    static constexpr float MaxAngle = 88;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::RectTransform> itemRectTransform;
    engine::Handle<uikit::RectTransform> lensRectTransform;
};

} // namespace ruvo::ui
