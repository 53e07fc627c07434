#pragma once

// Tinting. ColorInterpolator gives a graphic touch feedback: a press eases it towards the pressed colour, and once no
// finger touches the screen anywhere it eases (or snaps) back to the colour it rested at; further interpolators'
// graphics can follow the same animation, so a whole cell lights up together. ColorController applies one colour,
// every frame, to every graphic under its object. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <vector>

namespace ruvo::ui {

class ColorInterpolator final : public engine::Component,
                                public engine::Reflectable,
                                public uikit::IPointerDownHandler {
public:
    uikit::Color _destColor {1, 1, 1, 1};
    std::optional<engine::AnimationCurve> _curveIn;
    std::optional<engine::AnimationCurve> _curveOut;
    float _durationIn = 0.1f;
    float _durationOut = 0.1f;
    bool _skipCurveOut = false;
    bool _alwaysFinishInAnimation = false;
    std::vector<engine::Handle<ColorInterpolator>> _additionalColorInterpolators;

    // The ease in and out used where a curve is not set: (0, 0) to (1, 1) with flat tangents.
    static engine::AnimationCurve DefaultCurve();

    void OnPointerDown(uikit::PointerEventData& data) override;
    void ReleaseSelecion();
    void Reset();
    void LaunchFadeOut();
    void StopCoroutines();
    void StopLerpCoroutines();
    void StartLerpCoroutines(const engine::AnimationCurve& curve, bool executing, uikit::Color origin,
        uikit::Color destination, float duration);
    bool IsInCoroutineExecuting() const { return _isInCoroutineExecuting; }

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }

private:
    engine::Routine LerpColors(engine::Handle<ColorInterpolator> target, engine::AnimationCurve curve, bool executing,
        uikit::Color origin, uikit::Color destination, float duration);
    engine::Routine WaitForTouchEnd();
    engine::Routine AfterPressIn(bool reset);

    engine::Handle<uikit::Graphic> _target;
    uikit::Color _color {1, 1, 1, 1};
    std::vector<engine::Coroutine> _lerpCoroutines;
    engine::Coroutine _pointerUpCoroutine;
    bool _isInCoroutineExecuting = false;
};

class ColorController final : public engine::Component, public engine::Reflectable {
public:
    uikit::Color color {1, 1, 1, 1};

    void ApplyColour();

protected:
    void OnEnable() override;
    void Update() override { ApplyColour(); }

private:
    std::vector<engine::Handle<uikit::Graphic>> _graphics;
};

struct ColorInterpolatorTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
