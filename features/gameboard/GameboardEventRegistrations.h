#pragma once

// The domain-event registrations of one screen component: each Listen adds a handler, Clear removes them all (also
// when the holder goes). Main thread.

#include "services/core/DomainEvents.h"

#include <functional>
#include <utility>
#include <vector>

namespace ruvo::ui {

class GameboardEventRegistrations {
public:
    GameboardEventRegistrations() = default;
    GameboardEventRegistrations(const GameboardEventRegistrations&) = delete;
    GameboardEventRegistrations& operator=(const GameboardEventRegistrations&) = delete;
    ~GameboardEventRegistrations() { Clear(); }

    template<class T, class F> void Listen(F&& handler)
    {
        auto registered
            = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(std::forward<F>(handler)));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
    }
    bool Empty() const { return _unregister.empty(); }
    std::size_t Count() const { return _unregister.size(); }
    void Clear()
    {
        auto unregister = std::exchange(_unregister, {});
        for (auto& step : unregister)
            step();
    }

private:
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
