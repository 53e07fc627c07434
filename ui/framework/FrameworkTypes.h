#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the framework's view-model and binding classes with a type registry (their settings by name, the
// concrete ones Creatable so that Instantiate copies templates of them). Classes already registered are left as
// they are. Call after the UI toolkit's types and before any class derived from these.
struct FrameworkTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
