/*
 * Turns pointer events and interactivity changes into Toggle calls on the ToggleAnimation of the
 * same object. Awake looks up the components once. OnEnable subscribes when there is an
 * interactive binding and applies the current state at once, and OnDisable hands the token back. A
 * press toggles immediately, while a release runs as a coroutine; both first cancel a release
 * still pending.
 */
#include "ui/bindings/ToggleAnimationAutoHandler.h"

#include "platform/engine/GameObject.h"

namespace ruvo::ui {

void ToggleAnimationAutoHandler::Awake()
{
    engine::Component::Awake();
    _toggleAnimation = GetComponent<ToggleAnimation>();
    _selectable = GetComponent<uikit::Selectable>();
    _interactiveBinding = GetComponent<InteractiveBinding>();
}

void ToggleAnimationAutoHandler::OnEnable()
{
    engine::Component::OnEnable();
    auto* binding = _interactiveBinding.Get();
    if (!binding)
        return;
    // The callback holds a handle instead of a bare this, and asks it again at each call whether
    // the handler still exists.
    engine::Handle<ToggleAnimationAutoHandler> self(this);
    _interactivityToken = binding->OnInteractivityWillChange.Subscribe([self](bool interactable) {
        if (auto* handler = self.Get())
            handler->OnInteractivityWillChange(interactable);
    });
    OnInteractivityWillChange(ButtonInteractable());
}

void ToggleAnimationAutoHandler::OnDisable()
{
    if (auto* binding = _interactiveBinding.Get(); binding && _interactivityToken)
        binding->OnInteractivityWillChange.Unsubscribe(*_interactivityToken);
    _interactivityToken.reset();
    engine::Component::OnDisable();
}

bool ToggleAnimationAutoHandler::ButtonInteractable() const
{
    const auto* selectable = _selectable.Get();
    return !selectable || selectable->IsInteractable();
}

void ToggleAnimationAutoHandler::OnInteractivityWillChange(bool interactable)
{
    // The sense is inverted: interactable false gives Toggle(true, false), which is down and
    // without the started event.
    if (auto* toggle = _toggleAnimation.Get())
        toggle->Toggle(!interactable, false);
}

void ToggleAnimationAutoHandler::Reset()
{
    if (_toggleDeferredCoroutine.IsRunning())
        StopCoroutine(_toggleDeferredCoroutine);
    _toggleDeferredCoroutine = {};
}

void ToggleAnimationAutoHandler::OnPointerDown(uikit::PointerEventData&)
{
    Reset();
    if (auto* toggle = _toggleAnimation.Get(); toggle && ButtonInteractable())
        toggle->Toggle(true, true);
}

void ToggleAnimationAutoHandler::OnPointerUp(uikit::PointerEventData&)
{
    Reset();
    if (ButtonInteractable() && GetGameObject().ActiveInHierarchy())
        _toggleDeferredCoroutine = StartCoroutine(DeferredRelease());
}

engine::Routine ToggleAnimationAutoHandler::DeferredRelease()
{
    // The handle is tested again each frame, because the animation can go away while the coroutine
    // is suspended.
    while (_toggleAnimation && _toggleAnimation->IsAnimating())
        co_await engine::WaitForNextFrame {};
    // Interactivity is read again after the wait: a button that was switched off meanwhile stays
    // down.
    if (auto* toggle = _toggleAnimation.Get(); toggle && ButtonInteractable())
        toggle->Toggle(false, true);
    _toggleDeferredCoroutine = {};
}

} // namespace ruvo::ui
