#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"

namespace ruvo::ui {

// The base of every screen, popup, list cell and widget controller: an engine component whose members bindings
// reach by name (registered with the engine's reflection). This holds what the bindings rely on so far: the data
// handed over by navigation, a collection or a data binding.
class ViewModel : public engine::Component, public engine::Reflectable {
public:
    // Subclasses override, apply the data and call the base, which keeps it as the previous data.
    virtual void SetData(const engine::Value& data) { _previousData = data; }
    const engine::Value& PreviousData() const { return _previousData; }

private:
    engine::Value _previousData;
};

} // namespace ruvo::ui
