#pragma once

// The domain-event handlers of one owner, removed together: Listen registers a handler for one event class, Clear
// (or the destructor) unregisters every handler registered so far. Main thread, like the bus itself.

#include "services/core/DomainEvents.h"

#include <functional>
#include <utility>
#include <vector>

namespace ruvo {

class DomainEventListeners {
public:
    DomainEventListeners() = default;
    DomainEventListeners(const DomainEventListeners&) = delete;
    DomainEventListeners& operator=(const DomainEventListeners&) = delete;
    ~DomainEventListeners() { Clear(); }

    template<class T, class F> void Listen(F&& handler)
    {
        auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
    }
    bool Empty() const { return _unregister.empty(); }
    void Clear()
    {
        for (auto& unregister : std::exchange(_unregister, {}))
            unregister();
    }

private:
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo
