#pragma once

// ApplicationRootViewModelVeo: the root screen, the bottom of the navigation stack (the main menu that the root view
// stack takes first) and the place where start-up ends. Only what start-up needs of it so far: when its scene
// announces that it is loaded (the "OnLoaded" message) it registers itself, under its own type and as the main menu,
// waits for the services, and then either marks the login as complete (a user is logged in) or asks the login
// screens to present the login screen (PresentLoginScreen, a seam until they exist). The root pages, the tab bar,
// the pop-to operations and the onboarding of the home pages come with the shell screens.
// One instance, in the root scene. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

class ApplicationRootViewModelVeo final : public ViewModel, public IMainMenuViewModel {
public:
    enum class RootScreens { MainLobby = 0, Goals = 1, Lobbies = 2, Pallos = 3, Store = 4 };

    // Nobody is logged in: the login screens load the login scene and show it over the root.
    static inline engine::Hook<void(ApplicationRootViewModelVeo&)> PresentLoginScreen {
        "ApplicationRootViewModelVeo::PresentLoginScreen"};

    static void Register(engine::TypeRegistry& registry);
    // The loaded root, or null.
    static ApplicationRootViewModelVeo* Instance()
    {
        return dynamic_cast<ApplicationRootViewModelVeo*>(_instance.Get());
    }

    RootScreens ActivePage() const { return _activePage; }

    // The root's scene has arrived (LoadSource broadcasts it).
    virtual void OnLoaded();

protected:
    void OnDestroy() override;

private:
    engine::Routine PresentLogin();

    static inline engine::Handle<engine::Component> _instance;
    RootScreens _activePage = RootScreens::MainLobby;
    bool _loaded = false;
};

} // namespace ruvo::ui
