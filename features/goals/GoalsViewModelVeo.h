#pragma once

#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/IGoalsScreen.h"

namespace ruvo::ui {

// The goals screen. Only what other screens need of it so far: it is found in the service locator (the toasts find
// it as IGoalsScreen) and pushed.
class GoalsViewModelVeo : public ViewModel, public IGoalsScreen {
public:
    ViewModel& GoalsView() override { return *this; }
};

} // namespace ruvo::ui
