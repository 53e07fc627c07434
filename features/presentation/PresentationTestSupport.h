#pragma once

// What the dice presentation's tests share: a journal of domain events and the registration of the types.

#include "features/presentation/PresentationTypes.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "services/core/DomainEventsTestSupport.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui::presentationtest {

inline void RegisterTypes()
{
    auto& registry = engine::TypeRegistry::Shared();
    FrameworkTypes::Register(registry);
    BindingLibraryTypes::Register(registry);
    PresentationTypes::Register(registry);
}

// Keeps a copy of every event of type T raised while it lives.
template<class T> using Journal = testsupport::DomainEventRecorder<T>;

// Runs the action for every event of type T raised while it lives.
template<class T> class OnEvent {
public:
    explicit OnEvent(std::function<void(const T&)> action)
        : _handler(DomainEvents::RegisterDomainEventHandler<T>(std::move(action)))
    { }
    ~OnEvent() { DomainEvents::UnregisterDomainEventHandler<T>(*_handler); }
    OnEvent(const OnEvent&) = delete;
    OnEvent& operator=(const OnEvent&) = delete;

private:
    std::shared_ptr<GenericHandler<T>> _handler;
};

} // namespace ruvo::ui::presentationtest
