#pragma once

// OnboardingDialogViewModel: a mascot speech panel of the new-player guidance placed in a home screen's scene. It
// shows one step of its phase: Step sets the displayed step and announces it ("Step"); DisplayNextOnboardingStep
// moves to the phase's next step and fires the trigger "NextStep" (with transition: the step's panel animates in).
// The texts and animations of the steps are scene content. Main thread.

#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

class OnboardingDialogViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    int Step() const { return _step; }
    void SetStep(int step);
    void DisplayNextOnboardingStep(bool transition, bool jump);

private:
    int _step = 0;
};

} // namespace ruvo::ui
