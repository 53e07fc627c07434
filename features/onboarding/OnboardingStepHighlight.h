#pragma once

// OnboardingStepHighlight: marks a scene object as the target of one step of a guidance phase. While highlighted it
// is lifted above the onboarding dialog that points at it (drawn after it); Reset puts it back. Main thread.

#include "features/onboarding/IOnboardingManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"

namespace ruvo::ui {

class OnboardingDialogViewModel;

class OnboardingStepHighlight final : public engine::Component, public engine::Reflectable {
public:
    // Settings (scene data).
    OnboardingPhase Phase = OnboardingPhase::CoreLoop;
    int StepInt = 0;

    static void Register(engine::TypeRegistry& registry);

    void Highlight(OnboardingDialogViewModel& dialog);
    void Reset();
    bool IsHighlighted() const { return _highlighted; }

private:
    bool _highlighted = false;
    int _siblingIndexBefore = 0;
};

} // namespace ruvo::ui
