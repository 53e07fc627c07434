#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the popup view models (their bound properties and controls) with a type registry. Classes already
// registered are left as they are. Call after FrameworkTypes::Register.
struct PopupTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
