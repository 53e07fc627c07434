#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

namespace ruvo::engine {

// Makes a copy of a template object tree under parent (a root of the active scene for nullptr): the objects with
// their names and active flags, and every component with its registered settings. A setting that refers to an object
// or component inside the template refers to its copy in the result (also inside sequences); references outside the
// template are kept. Settings are copied before the copies wake, so Awake sees them. Every component of the template
// must be of a class registered Creatable; otherwise nothing is left behind and ReflectionError is thrown.
GameObject& Instantiate(
    const GameObject& original, GameObject* parent = nullptr, const TypeRegistry& registry = TypeRegistry::Shared());

} // namespace ruvo::engine
