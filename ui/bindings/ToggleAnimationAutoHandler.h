#pragma once

// Drives the toggle animation on its object from touches and from the button's interactable state: a press sinks
// the element (with the started event); a release lifts it once the press run has ended, so a quick tap shows the
// whole press; a button that the interactive binding makes non-interactable is shown pressed down (without a
// started event) and rises when it becomes interactable again. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "ui/bindings/ControlBindings.h"
#include "ui/widgets/ToggleAnimation.h"

#include <optional>

namespace ruvo::ui {

class ToggleAnimationAutoHandler : public engine::Component,
                                   public engine::Reflectable,
                                   public uikit::IPointerDownHandler,
                                   public uikit::IPointerUpHandler {
public:
    // No selectable: always; else the selectable's interactable state.
    bool ButtonInteractable() const;
    void OnInteractivityWillChange(bool interactable);
    // Stops a pending deferred release.
    void Reset();

    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerUp(uikit::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DeferredRelease();

    engine::Handle<ToggleAnimation> _toggleAnimation;
    engine::Handle<uikit::Selectable> _selectable;
    engine::Handle<InteractiveBinding> _interactiveBinding;
    std::optional<engine::CallbackList<bool>::Token> _interactivityToken;
    engine::Coroutine _toggleDeferredCoroutine;
};

} // namespace ruvo::ui
