#pragma once

// Trigger bindings for whole-element effects: fading an element's group alpha in or out, and shaking a canvas (the
// screens are flat canvases, so a shake switches the canvas to world space and moves and tilts it under Perlin
// noise with a triangular envelope: nothing at the start and the end, full strength at mid-time).

#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/ScaleTweens.h"

#include <functional>

namespace ruvo::ui {

// On each trigger, a routine on the framework host (it goes on while the element is inactive) moves the element's
// group alpha (a group is added when missing) from 0 to 1 over _duration; the final alpha is always set.
class FadeInTriggerBinding : public TriggerBinding {
public:
    float _duration = 0;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

// As the fade in, from 1 to 0.
class FadeOutTriggerBinding : public TriggerBinding {
public:
    float _duration = 0;

protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

// Tilts the application's root canvas about its first two axes for _duration seconds (a routine of the binding:
// it stops when the element is deactivated), then puts the rotation back; the render mode stays world space unless
// _restoreRenderMode is set.
class CameraShakeBinding : public TriggerBinding {
public:
    float _duration = 3;
    float _perlinSpeed = 1;
    float _maxRotation = 50;
    bool _restoreRenderMode = false;

    // The canvas shaken; the root canvas service's by default (tests and scenes without one set their own).
    static uikit::Canvas* RootCanvasOfService();
    static inline engine::Hook<uikit::Canvas*()> RootCanvasSource {
        "CameraShakeBinding::RootCanvasSource", &RootCanvasOfService};

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine Shake();
};

// Moves and tilts the nearest canvas above the binding for _duration seconds, then puts its pose back (it keeps
// rendering in world space).
class ShakeCameraTriggerBinding : public TriggerBinding {
public:
    float _duration = 1.5f;
    float _positionAmplitude = 300;
    float _rotationAmplitude = 30;

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine Shake();
};

// Pops the element in (scale tween from zero to its scale at creation) or out (from its current scale to zero) by a
// boolean; the element starts popped out. A request while the tween runs is dropped.
class ScaleUpDownBinding : public PropertyBinding {
public:
    enum class State { Unknown = 0, Up = 1, Down = 2 };
    bool _inverse = false;

    State CurrentState() const { return _state; }
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<TweenScale> _tween;
    State _state = State::Unknown;
    engine::Vector3 _originalScale {1, 1, 1};
};

} // namespace ruvo::ui
