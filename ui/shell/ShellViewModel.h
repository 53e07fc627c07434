#pragma once

// The view-model base of the start-up screens: the framework's view model (property changes and triggers go
// through it to the bindings), with transitions in and out that activate and deactivate the object, as a
// screen without a segue does.

#include "platform/engine/CallbackList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>

namespace ruvo::shell {

class ShellViewModel : public ui::ViewModel {
public:
    engine::CallbackList<> OnTransitionedOut;

    virtual void TransitionIn() { GetGameObject().SetActive(true); }
    virtual void TransitionOut(bool /*reverseEdge*/ = false)
    {
        GetGameObject().SetActive(false);
        OnTransitionedOut.Invoke();
    }
};

} // namespace ruvo::shell
