#pragma once

// IsolatedScope: remembers bus registrations and service-locator registrations made through it, so that
// a component or a test can undo them together with Dispose. Main thread.

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo {

class IsolatedScope {
public:
    static IsolatedScope Open() { return IsolatedScope(); }

    // The handler is not owned; it must outlive the scope's Dispose.
    template<class T> void RegisterDomainEventHandler(IDomainEventHandler<T>& handler)
    {
        _domainEventHandlers.push_back(&handler);
        DomainEvents::RegisterDomainEventHandler<T>(handler);
    }

    template<class T> void RegisterSingleton(std::shared_ptr<T> service)
    {
        CommonServiceFactory::Register<T>(std::move(service));
        _unregisterSingletons.push_back([] { CommonServiceFactory::Unregister<T>(); });
    }

    template<class T> void RegisterSingleton() { RegisterSingleton<T>(std::make_shared<T>()); }

    // Unregisters every remembered handler from every event class its class handles, in registration
    // order, then empties the remembered locator slots in order. A failure in the first loop ends
    // Dispose before any service is unregistered.
    void Dispose()
    {
        auto handlers = std::move(_domainEventHandlers);
        _domainEventHandlers.clear();
        for (auto* handler : handlers) {
            DomainEvents::UnregisterDomainEventHandler(*handler);
        }
        auto unregister = std::move(_unregisterSingletons);
        _unregisterSingletons.clear();
        for (auto& action : unregister) {
            action();
        }
    }

private:
    IsolatedScope() = default;

    std::vector<IDomainEventHandler<>*> _domainEventHandlers;
    std::vector<std::function<void()>> _unregisterSingletons;
};

} // namespace ruvo
