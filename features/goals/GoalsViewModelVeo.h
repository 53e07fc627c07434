#pragma once

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// The goals screen. Only what other screens need of it so far: it is found in the service locator and pushed.
class GoalsViewModelVeo : public ViewModel { };

} // namespace ruvo::ui
