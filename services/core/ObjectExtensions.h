#pragma once

// Small helpers over optional values and engine objects.

#include "platform/engine/Handle.h"

#include <optional>

namespace ruvo::ObjectExtensions {

// The value when present, otherwise T's default (all zero for plain structs such as colours).
template<class T> T GetValueOrDefault(const std::optional<T>& val)
{
    return val.value_or(T {});
}

// The object when it is present, not destroyed and has a non-zero instance id; otherwise nullptr. Lets a
// view turn a reference to a destroyed asset into none.
template<class T> T* NullIfUndefined(const engine::Handle<T>& value)
{
    T* object = value.Get();
    return object && object->InstanceId() != 0 ? object : nullptr;
}

} // namespace ruvo::ObjectExtensions
