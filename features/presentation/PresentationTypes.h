#pragma once

// Registers the dice presentation's components and view models with a registry (once; a second call does nothing).

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

struct PresentationTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
