#pragma once

#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/IGoalsScreen.h"

namespace ruvo::ui {

// The goals screen. Only what other screens need of it so far: it is found in the service locator (the toasts find
// it as IGoalsScreen) and pushed, and the root's analytics name the goals page after its active tab.
class GoalsViewModelVeo : public ViewModel, public IGoalsScreen {
public:
    enum class Tabs { General = 0, Achievements = 1 };

    ViewModel& GoalsView() override { return *this; }
    Tabs ActiveTab() const { return _activeTab; }
    void SetActiveTab(Tabs tab) { _activeTab = tab; }

private:
    Tabs _activeTab = Tabs::General;
};

} // namespace ruvo::ui
