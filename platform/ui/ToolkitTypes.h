#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::uikit {

// Registers the toolkit's components with a type registry: every one Creatable, with its fields as settings, so
// Instantiate copies templates made of them (a list item, a popup) and scene data can set them by name. Bases
// come first; call at start-up, before any class derived from a toolkit component is registered. A registry that
// already has them is left as it is.
struct ToolkitTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::uikit
