#pragma once

// Test support: a recorder of the raises of one domain event.

#include "services/core/DomainEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::testsupport {

// Keeps every raise of T while it lives.
template<class T> class DomainEventRecorder {
public:
    DomainEventRecorder()
        : _handler(DomainEvents::RegisterDomainEventHandler<T>(
            std::function<void(const T&)>([this](const T& e) { Events.push_back(e); })))
    { }
    ~DomainEventRecorder() { DomainEvents::UnregisterDomainEventHandler<T>(*_handler); }
    DomainEventRecorder(const DomainEventRecorder&) = delete;
    DomainEventRecorder& operator=(const DomainEventRecorder&) = delete;
    std::vector<T> Events;

private:
    std::shared_ptr<GenericHandler<T>> _handler;
};

} // namespace ruvo::testsupport
