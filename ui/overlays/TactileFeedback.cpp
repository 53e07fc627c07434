/*
 * Shows, restarts and ends the feedback bubble in answer to domain events. Start subscribes to
 * three events and then hides the bubble; a feedback event activates it, places it, fills the
 * bound text and tint and triggers the fade, while a hide request or a navigation change stops it
 * through HideToast. The animator holds the bubble's progress, so the stop methods ask for its
 * current state instead of keeping flags.
 */
#include "ui/overlays/TactileFeedback.h"

#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/overlays/OverlayPlacement.h"

namespace ruvo::ui {

// Bindings find members by these strings, so the property names must equal those that the setters
// raise.
void TactileFeedbackViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<TactileFeedbackViewModel, ViewModel>("TactileFeedbackViewModel")
        .Creatable()
        .Property("TactileFeedbackText", &TactileFeedbackViewModel::TactileFeedbackText,
            &TactileFeedbackViewModel::SetTactileFeedbackText)
        .Property("TintAlpha", &TactileFeedbackViewModel::TintAlpha, &TactileFeedbackViewModel::SetTintAlpha)
        .Method("TapToDismissToast", &TactileFeedbackViewModel::TapToDismissToast);
}

void TactileFeedbackViewModel::SetTactileFeedbackText(std::string text)
{
    _feedbackMessage = std::move(text);
    RaisePropertyChanged("TactileFeedbackText", _feedbackMessage);
}

void TactileFeedbackViewModel::SetTintAlpha(float alpha)
{
    _tintAlpha = alpha;
    RaisePropertyChanged("TintAlpha", alpha);
}

// The subscriptions last until OnDestroy and not until the object is disabled, because an inactive
// bubble still has to receive the event that activates it.
void TactileFeedbackViewModel::Start()
{
    ViewModel::Start();
    _animator = GetComponentInChildren<engine::Animator>(true);
    _rect = GetComponent<uikit::RectTransform>();
    _onFeedback = DomainEvents::RegisterDomainEventHandler<TactileFeedbackEvent>(
        [this](const TactileFeedbackEvent& request) { ProcessEvent(request); });
    _onHide = DomainEvents::RegisterDomainEventHandler<HideTacticleFeedbackEvent>(
        [this](const HideTacticleFeedbackEvent&) { HideToast(); });
    _onRootViewChanged = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        [this](const RootViewChangedEvent&) { HideToast(); });
    if (!_animator.Get())
        engine::Console::LogWarning("TactileFeedbackViewModel on " + Name() + " has no animator below it");
    StartCoroutine(DeactivateWhenAnimatorReady());
}

void TactileFeedbackViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    // The handlers capture this and must not outlive it. They are null if the object is destroyed
    // before Start has run.
    if (_onFeedback)
        DomainEvents::UnregisterDomainEventHandler<TactileFeedbackEvent>(*_onFeedback);
    if (_onHide)
        DomainEvents::UnregisterDomainEventHandler<HideTacticleFeedbackEvent>(*_onHide);
    if (_onRootViewChanged)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_onRootViewChanged);
}

// Without an animator the loop ends at once and the bubble is hidden straight away.
engine::Routine TactileFeedbackViewModel::DeactivateWhenAnimatorReady()
{
    // Hidden from the first frames on, with an animator that is ready for the first message.
    while (_animator.Get() && !_animator.Get()->RuntimeAnimatorController())
        co_await engine::WaitForNextFrame {};
    GetGameObject().SetActive(false);
}

void TactileFeedbackViewModel::ProcessEvent(const TactileFeedbackEvent& request)
{
    GetGameObject().SetActive(true);
    if (auto* rect = _rect.Get()) {
        // The resting place is read at the first message; all zeros stand for not yet read.
        // Offsets count from it and do not add up: with a resting Y of 200, an offset of 55 gives
        // 255 and a following offset of 0 gives 200 again.
        if (_initialPos == engine::Vector3 {0, 0, 0})
            _initialPos = rect->Position();
        PlaceAtWorldPosition(*rect, {_initialPos.X, _initialPos.Y + request.VerticalOffset, _initialPos.Z});
    }
    SetTactileFeedbackText(request.Message);
    SetTintAlpha(request.TintAlpha);
    if (auto* animator = _animator.Get()) {
        // This is a playback rate, not a duration: a display time of 4 seconds arrives as 0.25. It
        // is set before the trigger so that the idle state finds it.
        animator->SetFloat(IdleTimeParameter, request.IdleTime());
        animator->SetTrigger(FadeTrigger);
    }
}

// Ends the bubble while it fades in or idles. An idle state already in transition is on its way
// out and gets no second trigger.
void TactileFeedbackViewModel::HideToast()
{
    auto* animator = _animator.Get();
    if (!animator || !animator->GetGameObject().ActiveInHierarchy())
        return;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(FadeInState) || (state.IsName(FadeIdleState) && !animator->IsInTransition(0)))
        animator->SetTrigger(StopTrigger);
}

// Stricter than HideToast: a tap during the fade-in is ignored, so a message cannot be dismissed
// before it is fully visible.
void TactileFeedbackViewModel::TapToDismissToast()
{
    auto* animator = _animator.Get();
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(FadeIdleState))
        animator->SetTrigger(StopTrigger);
}

void TactileFeedbackBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<TactileFeedbackBinding, PropertyBinding>("TactileFeedbackBinding").Creatable();
}

// Stores the text for Message() and changes nothing on screen; the integer 12, for example, is
// kept as "12".
void TactileFeedbackBinding::ReceiveValue(const engine::Value& value)
{
    _message = ValueToText(value);
}

} // namespace ruvo::ui
