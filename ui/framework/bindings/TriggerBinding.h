#pragma once

// The base of bindings that react to a named one-off trigger of a view model (play an animation, start particles,
// scroll a list). The view model finds them at raising time (ViewModel::RaiseTrigger); they subscribe to nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

#include <string>

namespace ruvo::ui {

class TriggerBinding : public engine::Component, public engine::Reflectable {
public:
    // Settings.
    std::string bindingTag; // the trigger this binding answers (exact text)
    float delaySeconds = 0; // above 0: react that many seconds of game time later, while active in the hierarchy
    bool onlyFireWhenActiveInHierarchy = false;

    // The trigger was raised for this binding.
    void Fire(const engine::Value& data);
    // Undoes or rewinds the reaction; nothing in the base.
    virtual void ResetTrigger() { }

    static void Register(engine::TypeRegistry& registry);

protected:
    virtual void OnTriggerRaised(const engine::Value& data) = 0;

private:
    engine::Routine DelayedFire(engine::Value data);
};

} // namespace ruvo::ui
