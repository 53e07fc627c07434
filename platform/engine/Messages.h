#pragma once

// Messages by method name through a hierarchy: components tell their ancestors ("DragDroppedRect") or their whole
// subtree something without knowing their classes. Only registered methods (Reflection.h) receive messages.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"

#include <cstddef>
#include <string_view>

namespace ruvo::engine {

// Calls the named method on every active and enabled component of the object itself (registered classes, with the
// argument when an overload takes it, else without). Answers the number of calls.
std::size_t SendMessage(GameObject& object, std::string_view method, const Value& argument = {},
    const TypeRegistry& registry = TypeRegistry::Shared());

// Calls the named method on every active and enabled component of the object and of each of its ancestors, nearest
// first, whose registered class has an overload that takes the argument (or, failing that, no argument). Objects
// that are not active in the hierarchy are skipped. Answers the number of calls; throws ReflectionError when a
// receiver's overloads are ambiguous for the argument. Failures of a called method reach the caller.
std::size_t SendMessageUpwards(GameObject& object, std::string_view method, const Value& argument = {},
    const TypeRegistry& registry = TypeRegistry::Shared());

// The same for the object and all its descendants, depth first in child order.
std::size_t BroadcastMessage(GameObject& object, std::string_view method, const Value& argument = {},
    const TypeRegistry& registry = TypeRegistry::Shared());

} // namespace ruvo::engine
