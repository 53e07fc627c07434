#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::shell {

// Registers the start-up screens' view models with a type registry, so that their scenes' bindings find their
// properties and commands by name (the preloader, its spinner, the offline indicator, the feature-lobby splash);
// classes already registered are left as they are. Call after FrameworkTypes::Register.
struct ShellTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::shell
