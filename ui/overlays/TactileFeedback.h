#pragma once

// Tactile feedback: the short text bubble that fades in over the current screen, stays for a reading time and fades
// out, without blocking input or changing the navigation. Any component raises TactileFeedbackEvent; every
// TactileFeedbackViewModel that exists shows it. HideTacticleFeedbackEvent and every change of the navigation
// stack's top end it early. Main thread only.
//
// The bubble's animator (the first below the view) uses the float parameter "IdleTime" as the playback speed of its
// idle state, goes "TextBubbleFadeIn" -> "TextBubbleFadeIdle" -> fade-out on the trigger "FadeTrigger", leaves the
// idle state early on "StopTrigger" and deactivates the bubble after fading out (scene data).

#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct RootViewChangedEvent;

// Ends a showing bubble early; raised through its one shared instance.
struct HideTacticleFeedbackEvent {
    static const HideTacticleFeedbackEvent& Instance()
    {
        static const HideTacticleFeedbackEvent instance;
        return instance;
    }
};

class TactileFeedbackViewModel : public ViewModel {
public:
    static constexpr const char* IdleTimeParameter = "IdleTime";
    static constexpr const char* FadeTrigger = "FadeTrigger";
    static constexpr const char* StopTrigger = "StopTrigger";
    static constexpr const char* FadeInState = "TextBubbleFadeIn";
    static constexpr const char* FadeIdleState = "TextBubbleFadeIdle";

    static void Register(engine::TypeRegistry& registry);

    std::string TactileFeedbackText() const { return _feedbackMessage; }
    void SetTactileFeedbackText(std::string text);
    float TintAlpha() const { return _tintAlpha; }
    void SetTintAlpha(float alpha);

    void ProcessEvent(const TactileFeedbackEvent& request);
    void HideToast();
    void TapToDismissToast();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DeactivateWhenAnimatorReady();

    engine::Handle<engine::Animator> _animator;
    std::string _feedbackMessage;
    float _tintAlpha = 0;
    engine::Handle<uikit::RectTransform> _rect;
    engine::Vector3 _initialPos {0, 0, 0};
    std::shared_ptr<GenericHandler<TactileFeedbackEvent>> _onFeedback;
    std::shared_ptr<GenericHandler<HideTacticleFeedbackEvent>> _onHide;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _onRootViewChanged;
};

// Keeps the text form of its value, which a click binding shows as feedback when its element is not interactable.
class TactileFeedbackBinding : public PropertyBinding, public ITactileFeedbackMessage {
public:
    static void Register(engine::TypeRegistry& registry);
    const std::string& Message() const override { return _message; }
    void ReceiveValue(const engine::Value& value) override;

private:
    std::string _message;
};

} // namespace ruvo::ui
