#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::app {

// Registers every UI class that templates and scene data name (the toolkit's components, the framework's view
// models and bindings, the binding library, popups and overlays), bases first. Copying a template whose class is
// not registered throws, so the host calls this once before anything is loaded; calling it again changes nothing.
void RegisterUiTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Shared());

} // namespace ruvo::app
