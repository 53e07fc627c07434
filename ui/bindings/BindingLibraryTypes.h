#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the binding library's classes with a type registry: their plain settings by name and the concrete ones
// Creatable, so that Instantiate copies templates of them. Classes already registered are left as they are. Call
// after FrameworkTypes::Register.
struct BindingLibraryTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
