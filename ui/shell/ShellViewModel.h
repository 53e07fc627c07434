#pragma once

// The view-model base of the start-up screens until the framework's base announces properties and fires
// triggers itself: property changes and triggers go to two callback lists (the bindings, and the tests, listen
// there), and the transitions in and out activate and deactivate the object, as a screen without a segue does.

#include "platform/engine/CallbackList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>

namespace ruvo::shell {

class ShellViewModel : public ui::ViewModel {
public:
    engine::CallbackList<std::string, engine::Value> OnPropertyChanged;
    engine::CallbackList<std::string> OnTrigger;
    engine::CallbackList<> OnTransitionedOut;

    void RaisePropertyChanged(const std::string& name, const engine::Value& value = {})
    {
        OnPropertyChanged.Invoke(name, value);
    }
    void RaiseTrigger(const std::string& tag) { OnTrigger.Invoke(tag); }

    virtual void TransitionIn() { GetGameObject().SetActive(true); }
    virtual void TransitionOut(bool /*reverseEdge*/ = false)
    {
        GetGameObject().SetActive(false);
        OnTransitionedOut.Invoke();
    }
};

} // namespace ruvo::shell
