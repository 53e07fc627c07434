#pragma once

// The base of the tween widgets: one timed change of one property of the element over Duration (game time), started
// by StartTween. A tween on an inactive or disabled element does not run: it reports itself finished at once and
// runs its finish callback.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace ruvo::ui {

class TweenAnimatable : public engine::Component, public engine::Reflectable {
public:
    float Duration = 0.25f;
    std::function<void()> OnFinished;

    bool IsRunning() const { return _running; }
    void StartTween();

protected:
    // Called as each run begins, before the first Apply (a tween reads its start value here).
    virtual void BeginRun() { }
    // The value at share t of the way (0 to 1).
    virtual void Apply(float t) = 0;
    void OnDisable() override;

private:
    engine::Routine Play();
    void Finish();
    engine::Coroutine _routine;
    bool _running = false;
};

// Local scale from InitialValue to FinalValue.
class TweenScale : public TweenAnimatable {
public:
    engine::Vector3 InitialValue {0, 0, 0};
    engine::Vector3 FinalValue {1, 1, 1};

protected:
    void Apply(float t) override;
};

// Alpha from InitialValue to FinalValue, written by the concrete class.
class TweenAlphaAnimatableInterpolated : public TweenAnimatable {
public:
    float InitialValue = 0;
    float FinalValue = 1;

protected:
    virtual void SetAlpha(float alpha) = 0;
    void Apply(float t) override;
};

// The alpha of the canvas group on its object, fading a whole panel.
class TweenCanvasGroupAlphaInterpolated : public TweenAlphaAnimatableInterpolated {
protected:
    void Awake() override;
    void SetAlpha(float alpha) override;

private:
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
};

// Colour from InitialValue to FinalValue, written by the concrete class.
class TweenColor : public TweenAnimatable {
public:
    uikit::Color InitialValue = uikit::Colors::White;
    uikit::Color FinalValue = uikit::Colors::White;

protected:
    virtual void SetColor(const uikit::Color& color) = 0;
    void Apply(float t) override;
};

// The colour of the graphic on its object.
class TweenColorGraphic : public TweenColor {
protected:
    void Awake() override;
    void SetColor(const uikit::Color& color) override;

private:
    engine::Handle<uikit::Graphic> _graphic;
};

// Moves the element's anchored position from where it is when a run begins to Destination.
class TweenPosition : public TweenAnimatable {
public:
    uikit::Vector2 Destination {0, 0};
    uikit::Vector2 StartPosition {0, 0};

protected:
    void BeginRun() override;
    void Apply(float t) override;
};

// Tween descriptions that view models publish (boxed) for the tween bindings.
struct TweenAlphaData {
    float InitialValue = 1;
    float FinalValue = 1;
    float Duration = 0; // seconds; 0 is at once
    friend bool operator==(const TweenAlphaData&, const TweenAlphaData&) = default;
};
struct TweenColorGraphicData {
    uikit::Color InitialColor = uikit::Colors::White;
    uikit::Color TargetColor = uikit::Colors::White;
    float Duration = 0;
    friend bool operator==(const TweenColorGraphicData&, const TweenColorGraphicData&) = default;
};
struct TweenPositionData {
    uikit::Vector2 Destination {0, 0};
    float Duration = 0;
    friend bool operator==(const TweenPositionData&, const TweenPositionData&) = default;
};

} // namespace ruvo::ui
