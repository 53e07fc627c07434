#pragma once

#include "platform/engine/Reflection.h"
#include "platform/engine/Resources.h"

namespace ruvo::app {

// Registers every UI class that templates and scene data name (the toolkit's components, the framework's view
// models and bindings, the binding library, popups and overlays), bases first. Copying a template whose class is
// not registered throws, so the host calls this once before anything is loaded; calling it again changes nothing.
void RegisterUiTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Shared());

// Adds the interface's built-in resources to the world's: the named curves of the transitions (without them a
// pop segue changes its views in one step).
void RegisterUiResources(engine::Resources& resources);

} // namespace ruvo::app
