/*
 * Connects selectables, toggles and sliders to view-model properties. Incoming values are
 * converted and written to the control; toggles and sliders also send their state back on commit,
 * submit and deselect, toggles on a click and sliders on each change. A slider can instead fill
 * gradually in an application coroutine, which shares curValue and targetValue with ReceiveValue
 * and is finished early when the binding is disabled.
 */
#include "ui/bindings/ControlBindings.h"

#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// None becomes 0 here because there is nothing to convert; other kinds go through ConvertValue.
float ToFloat(const engine::Value& value)
{
    return value.IsNone() ? 0.0f : ConvertValue(value, engine::Value::Kind::Float).Get<float>();
}

} // namespace

// ---- InteractiveBinding ----

void InteractiveBinding::Awake()
{
    PropertyBinding::Awake();
    _selectable = GetComponent<uikit::Selectable>();
    if (_selectable)
        _isInteractable = _selectable->Interactable();
}

void InteractiveBinding::ReceiveValue(const engine::Value& value)
{
    // Inequality of two bools flips the value when inverse is set: true with inverse gives false.
    const bool state = value.Get<bool>() != inverse;
    // Compares with the last bound state, not with the control's flag, so a repeated value does
    // nothing.
    if (state == _isInteractable)
        return;
    _isInteractable = state;
    if (!_selectable) {
        engine::Console::LogWarning("InteractiveBinding is attached to an object that does not have a Selectable "
                                    "component on it to bind with");
        return;
    }
    // Other code may already have set the flag to this state; listeners are then not told of a
    // change.
    if (_selectable->Interactable() != state)
        OnInteractivityWillChange.Invoke(state);
    _selectable->SetInteractable(state);
    if (auto* label = _buttonTextMoveOnPress.Get())
        label->UpdateDueToInteractability();
}

// ---- ToggleBinding ----

void ToggleBinding::Start()
{
    toggle = GetComponent<uikit::Toggle>();
    PropertyBinding::Start();
}

void ToggleBinding::ReceiveValue(const engine::Value& value)
{
    if (toggle)
        toggle->SetIsOn(!value.IsNone() && ConvertValue(value, engine::Value::Kind::Bool).Get<bool>());
}

void ToggleBinding::SendState()
{
    if (toggle)
        SendValue(engine::Value(toggle->IsOn()));
}

void ToggleBinding::CommitChanges()
{
    PropertyBinding::CommitChanges();
    SendState();
}

void ToggleBinding::OnSubmit(uikit::BaseEventData&)
{
    SendState();
}

void ToggleBinding::OnDeselect(uikit::BaseEventData&)
{
    SendState();
}

void ToggleBinding::OnPointerClick(uikit::PointerEventData&)
{
    // Forcing the toggle on before sending means the property receives true after the tap.
    if (!deselectOnTap && toggle)
        toggle->SetIsOn(true);
    SendState();
}

// ---- SliderBinding ----

void SliderBinding::Start()
{
    slider = GetComponent<uikit::Slider>();
    PropertyBinding::Start();
}

void SliderBinding::OnBound()
{
    PropertyBinding::OnBound();
    // OnBound may run again, and the stored id prevents a second listener that would send each
    // change twice.
    if (slider && !_listening) {
        // The listener is never removed here, so it holds a handle and does nothing once the
        // binding is gone.
        engine::Handle<SliderBinding> self(this);
        _listening = slider->OnValueChanged.AddListener([self](float value) {
            if (auto* binding = self.Get())
                binding->SendValue(engine::Value(value));
        });
    }
}

// The single gate for outgoing values: slider changes, commit, submit and deselect all pass
// through it.
void SliderBinding::SendValue(const engine::Value& value)
{
    if (sendValueToProperty)
        PropertyBinding::SendValue(value);
}

void SliderBinding::ReceiveValue(const engine::Value& value)
{
    if (fillAlwaysFromBeginning)
        curValue = 0;
    targetValue = ToFloat(value);
    if (!slider)
        return;
    // A value arriving during a fill is shown at once. Setting curValue to the target also makes
    // the running fill leave its loop when it resumes.
    if (!enableLerp || _lerpCoroutine.IsRunning()) {
        slider->SetValue(targetValue);
        curValue = targetValue;
        return;
    }
    _lerpCoroutine = TandriApplication::StartApplicationCoroutine(Fill(), "SliderBinding fill");
}

engine::Routine SliderBinding::Fill()
{
    while (curValue != targetValue) {
        const float step = static_cast<float>(GetWorld().GetTime().DeltaTime()) * fillSpeed;
        // The clamp makes curValue land exactly on the target, which the loop's inequality test
        // needs. From 0 to 1 at speed 4 with frames of 0.1, it moves 0.4, 0.8, 1.
        curValue
            = targetValue > curValue ? std::min(targetValue, curValue + step) : std::max(targetValue, curValue - step);
        slider->SetValue(curValue);
        co_await engine::WaitForEndOfFrame {};
    }
    // Reached: the fill ends here (a routine does not stop itself).
    _lerpCoroutine = {};
    slider->SetValue(targetValue);
    if (sendLerpCompleteMessage)
        engine::SendMessageUpwards(GetGameObject(), "OnSliderLerpComplete");
}

// Jumps a running fill to its target without sending the completion message.
void SliderBinding::EndFill()
{
    if (!_lerpCoroutine.IsRunning())
        return;
    TandriApplication::StopApplicationCoroutine(_lerpCoroutine, "SliderBinding fill");
    _lerpCoroutine = {};
    if (slider)
        slider->SetValue(targetValue);
    curValue = targetValue;
}

void SliderBinding::OnDisable()
{
    // The fill was started through TandriApplication, so it is stopped explicitly here.
    EndFill();
    PropertyBinding::OnDisable();
}

void SliderBinding::CommitChanges()
{
    PropertyBinding::CommitChanges();
    if (slider)
        SendValue(engine::Value(slider->Value()));
}

void SliderBinding::OnSubmit(uikit::BaseEventData&)
{
    if (slider)
        SendValue(engine::Value(slider->Value()));
}

void SliderBinding::OnDeselect(uikit::BaseEventData&)
{
    if (slider)
        SendValue(engine::Value(slider->Value()));
}

// ---- range ----

void SliderMinBinding::Awake()
{
    PropertyBinding::Awake();
    slider = GetComponent<uikit::Slider>();
}

void SliderMinBinding::ReceiveValue(const engine::Value& value)
{
    if (!slider)
        return;
    slider->MinValue = ToFloat(value);
    slider->SetValue(slider->Value()); // the control clamps its value into the new range
}

void SliderMaxBinding::Awake()
{
    PropertyBinding::Awake();
    slider = GetComponent<uikit::Slider>();
}

void SliderMaxBinding::ReceiveValue(const engine::Value& value)
{
    if (!slider)
        return;
    slider->MaxValue = ToFloat(value);
    // Reapplies the value under the new limit: with 8 shown and a new maximum of 5, the slider
    // drops to 5.
    slider->SetValue(slider->Value());
}

} // namespace ruvo::ui
