#pragma once

// Lazy: a pointer loaded on first read, by default the service of that type from the service locator. A load
// that gives none is not kept, so a service registered later is found by a later read; once found, the pointer is
// kept for good.
//
// Main thread only.

#include "core/common/CommonServiceFactory.h"

#include <functional>
#include <utility>

namespace ruvo {

template<class T> class Lazy {
public:
    Lazy()
        : _loadFunction([] { return CommonServiceFactory::GetServiceIfExists<T>(); })
    { }
    explicit Lazy(std::function<T*()> loadFunction)
        : _loadFunction(std::move(loadFunction))
    { }

    T* Value()
    {
        if (!_value && _loadFunction)
            _value = _loadFunction();
        return _value;
    }

private:
    T* _value = nullptr;
    std::function<T*()> _loadFunction;
};

} // namespace ruvo
