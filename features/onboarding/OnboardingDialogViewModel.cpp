#include "features/onboarding/OnboardingDialogViewModel.h"

namespace ruvo::ui {

void OnboardingDialogViewModel::Register(engine::TypeRegistry& registry)
{
    using D = OnboardingDialogViewModel;
    registry.Define<D, ViewModel>("OnboardingDialogViewModel").Creatable().Property("Step", &D::Step, &D::SetStep);
}

void OnboardingDialogViewModel::SetStep(int step)
{
    _step = step;
    RaisePropertyChanged("Step", engine::Value(step));
}

void OnboardingDialogViewModel::DisplayNextOnboardingStep(bool transition, bool jump)
{
    SetStep(_step + 1);
    // A jump shows the step at once, as a step shown without transition does.
    RaiseTrigger("NextStep", engine::Value(transition && !jump));
}

} // namespace ruvo::ui
