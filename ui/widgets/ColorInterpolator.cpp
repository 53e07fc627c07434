/*
 * Fades a graphic to a pressed colour on pointer down and back when no touch is left, and holds a
 * second component that paints one colour over the graphics below it. A press starts the fade in
 * and a routine that waits for the touches to end; the release then fades out, snaps back or first
 * lets the fade in finish, as the settings choose. The fades are coroutines of the pressed
 * component, which also colours its additional interpolators and keeps the routines so that it can
 * stop them. The two components share only their registration.
 */
#include "ui/widgets/ColorInterpolator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace ruvo::ui {

engine::AnimationCurve ColorInterpolator::DefaultCurve()
{
    return engine::AnimationCurve(std::vector<engine::Keyframe> {{0, 0, 0, 0}, {1, 1, 0, 0}});
}

void ColorInterpolator::Awake()
{
    // The resting colour is taken once, here. Reset and the fade out return to it, so a colour
    // given to the graphic later is lost at the next press.
    _target = GetComponent<uikit::Graphic>();
    if (const uikit::Graphic* graphic = _target.Get())
        _color = graphic->GetColor();
}

void ColorInterpolator::OnPointerDown(uikit::PointerEventData&)
{
    // Stops a fade still under way and restores the resting colour, so the origin read next is not
    // a half-faded one.
    Reset();
    const uikit::Color origin = _target ? _target->GetColor() : _color;
    StartLerpCoroutines(_curveIn ? *_curveIn : DefaultCurve(), true, origin, _destColor, _durationIn);
    _pointerUpCoroutine = StartCoroutine(WaitForTouchEnd());
}

engine::Routine ColorInterpolator::WaitForTouchEnd()
{
    // Every finger counts, not only the one that pressed: the press lasts until the screen is free.
    for (;;) {
        const uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld());
        // Without an event system the press counts as over, so the wait cannot go on for ever.
        if (!events || events->TouchCount() == 0)
            break;
        co_await engine::WaitForNextFrame();
    }
    ReleaseSelecion();
}

void ColorInterpolator::ReleaseSelecion()
{
    if (_alwaysFinishInAnimation)
        StartCoroutine(AfterPressIn(_skipCurveOut));
    else if (_skipCurveOut)
        Reset();
    else
        LaunchFadeOut();
}

engine::Routine ColorInterpolator::AfterPressIn(bool reset)
{
    // LerpColors raises this flag for a fade in and lowers it when the fade has run out; it is
    // polled once a frame.
    while (_isInCoroutineExecuting)
        co_await engine::WaitForNextFrame();
    if (reset)
        Reset();
    else
        LaunchFadeOut();
}

void ColorInterpolator::Reset()
{
    // The fades stop first, since one still running would paint over the restored colour in its
    // next frame.
    StopCoroutines();
    if (uikit::Graphic* graphic = _target.Get())
        graphic->SetColor(_color);
}

void ColorInterpolator::LaunchFadeOut()
{
    // Both fades write to the same graphics, so the fade in has to stop before the fade out
    // starts.
    StopLerpCoroutines();
    // The release always starts from the pressed colour.
    StartLerpCoroutines(_curveOut ? *_curveOut : DefaultCurve(), false, _destColor, _color, _durationOut);
}

void ColorInterpolator::StopLerpCoroutines()
{
    // Finished routines stay in the list until this point, hence the check before stopping.
    for (const engine::Coroutine& routine : _lerpCoroutines)
        if (routine.IsRunning())
            StopCoroutine(routine);
    _lerpCoroutines.clear();
}

void ColorInterpolator::StopCoroutines()
{
    StopLerpCoroutines();
    if (_pointerUpCoroutine.IsRunning())
        StopCoroutine(_pointerUpCoroutine);
}

void ColorInterpolator::StartLerpCoroutines(
    const engine::AnimationCurve& curve, bool executing, uikit::Color origin, uikit::Color destination, float duration)
{
    // Every routine runs on this component, even one that colours another interpolator, so
    // StopLerpCoroutines can stop them all. The others take this component's colours, curve and
    // duration, not their own.
    _lerpCoroutines.push_back(StartCoroutine(LerpColors(this, curve, executing, origin, destination, duration)));
    // An empty entry has no graphic to colour: it is skipped.
    for (const auto& additional : _additionalColorInterpolators)
        if (ColorInterpolator* other = additional.Get())
            _lerpCoroutines.push_back(
                StartCoroutine(LerpColors(other, curve, executing, origin, destination, duration)));
}

// The curve is taken by value because the coroutine outlives the call: a reference to the
// temporary from DefaultCurve would dangle after the first wait. The target is a handle because it
// may be destroyed between frames.
engine::Routine ColorInterpolator::LerpColors(engine::Handle<ColorInterpolator> target, engine::AnimationCurve curve,
    bool executing, uikit::Color origin, uikit::Color destination, float duration)
{
    if (!target)
        co_return;
    target->_isInCoroutineExecuting = executing;
    float remaining = duration;
    // A duration of 0 never enters the loop, so the division below cannot be by zero.
    while (remaining > 0) {
        // With a duration of 0.2 s and 0.05 s remaining, t is 0.75. If the curve gives 0.5 there,
        // a channel going from 1 to 0.2 is set to 0.6.
        const float t = std::clamp(1 - remaining / duration, 0.0f, 1.0f);
        const float k = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        if (uikit::Graphic* graphic = target ? target->_target.Get() : nullptr)
            graphic->SetColor({origin.R + (destination.R - origin.R) * k, origin.G + (destination.G - origin.G) * k,
                origin.B + (destination.B - origin.B) * k, origin.A + (destination.A - origin.A) * k});
        co_await engine::WaitForNextFrame();
        // Subtracted after the wait, so the first pass draws the curve at time 0.
        remaining -= static_cast<float>(GetWorld().GetTime().SmoothDeltaTime());
    }
    if (target)
        target->_isInCoroutineExecuting = false;
}

// --- ColorController ---

void ColorController::OnEnable()
{
    // Collected anew at each enabling; a graphic added later is not coloured until the next one.
    _graphics.clear();
    for (uikit::Graphic* graphic : GetComponentsInChildren<uikit::Graphic>(true))
        _graphics.emplace_back(graphic);
    ApplyColour();
}

void ColorController::ApplyColour()
{
    // Graphics destroyed since they were collected are skipped, and those that already have the
    // colour are not written again.
    for (const auto& handle : _graphics)
        if (uikit::Graphic* graphic = handle.Get(); graphic && !(graphic->GetColor() == color))
            graphic->SetColor(color);
}

void ColorInterpolatorTypes::Register(engine::TypeRegistry& registry)
{
    // Both types are defined together, so finding the first is enough to make a repeated call do
    // nothing.
    if (registry.Find(typeid(ColorInterpolator)))
        return;
    registry.Define<ColorInterpolator, engine::Reflectable>("ColorInterpolator")
        .Creatable()
        .Setting("_destColor", &ColorInterpolator::_destColor)
        .Setting("_durationIn", &ColorInterpolator::_durationIn)
        .Setting("_durationOut", &ColorInterpolator::_durationOut)
        .Setting("_skipCurveOut", &ColorInterpolator::_skipCurveOut)
        .Setting("_alwaysFinishInAnimation", &ColorInterpolator::_alwaysFinishInAnimation)
        .Setting("_additionalColorInterpolators", &ColorInterpolator::_additionalColorInterpolators);
    registry.Define<ColorController, engine::Reflectable>("ColorController")
        .Creatable()
        .Setting("color", &ColorController::color);
}

} // namespace ruvo::ui
