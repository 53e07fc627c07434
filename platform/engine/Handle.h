#pragma once

#include "platform/engine/Object.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace ruvo::engine {

// A weak handle to a scene object or component. It compares equal to nullptr once the object is destroyed (from
// the Destroy call on), so callbacks that arrive later can test it and do nothing. Dereferencing a handle to a
// destroyed object is a programming error and throws std::logic_error. Main thread only.
template<class T> class Handle {
    static_assert(std::is_base_of_v<Object, T>, "Handle is for engine objects");

public:
    Handle() = default;
    Handle(std::nullptr_t) { }
    Handle(T* object)
        : _object(object)
    {
        if (object)
            _weak = static_cast<const Object*>(object)->weak_from_this();
    }
    Handle(T& object)
        : Handle(&object)
    { }
    template<class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.Get())
    { }

    // The object, or nullptr when it is gone.
    T* Get() const
    {
        auto locked = _weak.lock();
        if (!locked || locked->IsDestroyed())
            return nullptr;
        return _object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object)
            throw std::logic_error("access through a handle to a destroyed object");
        return *object;
    }

    friend bool operator==(const Handle& handle, std::nullptr_t) { return handle.Get() == nullptr; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    std::weak_ptr<const Object> _weak;
    T* _object = nullptr;
};

} // namespace ruvo::engine
