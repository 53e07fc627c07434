#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

#include <string>

namespace ruvo {

// The base of managers and other long-lived components that announce changes of their properties by name.
// It sits below the view-model framework because services-level managers (the game settings) announce
// through it as well.
class PropertyNotifyingComponent : public engine::Component {
public:
    engine::CallbackList<const std::string&> OnPropertyChanged;
    // Runs the callbacks in subscription order; nothing happens without subscribers.
    void RaisePropertyChanged(const std::string& propertyName) { OnPropertyChanged.Invoke(propertyName); }
};

} // namespace ruvo
