#pragma once

// ApplicationRootContentViewModel: the container of one of the root screen's five pages. Which page it holds is read
// from the integer-equality active binding on its own object (its target integer is the page's number), which also
// shows and hides it, with its slide segue, as the root's "ActivePage" changes. When its segue completes it calls
// SegueFinished (set by the root) a frame later, once the page has settled. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>

namespace ruvo::ui {

class ApplicationRootContentViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // The page this container holds; MainLobby (and a new look-up on the next read) while no binding is found.
    RootScreens RootScreen();
    std::function<void()> SegueFinished;

    void HandleSegueComplete() override;

private:
    static engine::Routine CallSegueFinishedNextStep(engine::Handle<ApplicationRootContentViewModel> container);

    bool _rootScreenOrderFound = false;
    RootScreens _rootScreen = RootScreens::MainLobby;
};

} // namespace ruvo::ui
