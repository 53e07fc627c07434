#pragma once

// Bindings of the standard controls: whether a selectable accepts input, a toggle's on state both ways, a slider's
// value both ways (optionally filling gradually) and a slider's range.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/PressEffects.h"

#include <optional>

namespace ruvo::ui {

// Binds the selectable's interactable flag; with a label mover set, the label follows (sunk while not interactable).
class InteractiveBinding final : public PropertyBinding {
public:
    bool inverse = false;
    engine::Handle<ButtonTextMoveOnPress> _buttonTextMoveOnPress;
    // Called with the new state before the control's flag changes, and only when it really changes.
    engine::CallbackList<bool> OnInteractivityWillChange;

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    bool _isInteractable = true;
    uikit::Selectable* _selectable = nullptr;
};

class ToggleBinding final : public PropertyBinding,
                            public uikit::IPointerClickHandler,
                            public uikit::ISubmitHandler,
                            public uikit::IDeselectHandler {
public:
    bool deselectOnTap = true; // false: a tap can only switch the toggle on

    void ReceiveValue(const engine::Value& value) override;
    void CommitChanges() override;
    void OnPointerClick(uikit::PointerEventData& data) override;
    void OnSubmit(uikit::BaseEventData& data) override;
    void OnDeselect(uikit::BaseEventData& data) override;

protected:
    void Start() override;

private:
    void SendState();
    uikit::Toggle* toggle = nullptr;
};

class SliderBinding : public PropertyBinding, public uikit::ISubmitHandler, public uikit::IDeselectHandler {
public:
    bool fillAlwaysFromBeginning = true;
    bool enableLerp = false;
    bool sendLerpCompleteMessage = false;
    bool sendValueToProperty = true;
    float fillSpeed = 0; // slider units per second of game time

    void ReceiveValue(const engine::Value& value) override;
    void SendValue(const engine::Value& value) override;
    void CommitChanges() override;
    void OnBound() override;
    void OnSubmit(uikit::BaseEventData& data) override;
    void OnDeselect(uikit::BaseEventData& data) override;
    bool IsFilling() const { return _lerpCoroutine.IsRunning(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Fill();
    void EndFill();
    uikit::Slider* slider = nullptr;
    float curValue = 0;
    float targetValue = 0;
    engine::Coroutine _lerpCoroutine;
    std::optional<uikit::UiEvent<float>::ListenerId> _listening;
};

class SliderMinBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    uikit::Slider* slider = nullptr;
};

class SliderMaxBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    uikit::Slider* slider = nullptr;
};

} // namespace ruvo::ui
