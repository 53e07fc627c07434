#pragma once

// The goals screen as the toasts see it: a goals notification opens it. The goals area's screen
// (features/goals/GoalsViewModelVeo) implements it and is found in the service locator under this interface. Until
// that screen is built and registers itself, a goals notification opens nothing and logs a warning. Main thread.

namespace ruvo::ui {

class ViewModel;

class IGoalsScreen {
public:
    virtual ~IGoalsScreen() = default;
    // The screen's view model, pushed onto the navigation stack.
    virtual ViewModel& GoalsView() = 0;
};

} // namespace ruvo::ui
