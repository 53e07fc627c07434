#include "services/core/DomainEvents.h"

#include "core/common/LogManager.h"

#include <algorithm>
#include <exception>

namespace ruvo {

DomainEvents::BusState& DomainEvents::State()
{
    static BusState state;
    return state;
}

// The logger is asked for at each failure rather than kept, so that one installed by start-up after the
// bus was first used is the one that is written to.
void DomainEvents::LogFailure(const char* message, std::exception_ptr failure)
{
    auto logger = LogManager::Instance().GetLogger("DomainEvents");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logger->ErrorException(message, e);
    } catch (...) {
        logger->ErrorException(message, nullptr);
    }
}

void DomainEvents::ThrowInvalidCast(const DomainEventType& eventClass)
{
    throw std::logic_error("Unable to cast a registered handler to the handler of " + eventClass.SimpleName());
}

bool DomainEvents::PassFirstRaise(const DomainEventType& eventClass, const std::function<void()>& reRaise)
{
    auto& state = State();
    state.DomainEventsEverRaised.insert(eventClass.Type);
    // A copy, so that a hook that replaces itself does not destroy the function that is running.
    auto hook = state.OnFirstRaise;
    return hook(eventClass, reRaise);
}

void DomainEvents::NotifyRaise(const ObservedDomainEvent& args)
{
    if (auto* observer = State().EventObserver) {
        try {
            observer->OnRaise(args);
        } catch (...) {
            LogFailure("Error OnRaise", std::current_exception());
        }
    }
}

void DomainEvents::NotifyHandle(IDomainEventHandler<>& handler, const ObservedDomainEvent& args)
{
    if (auto* observer = State().EventObserver) {
        try {
            observer->OnHandle(handler, args);
        } catch (...) {
            LogFailure("Error EventObserver OnHandle", std::current_exception());
        }
    }
}

const DomainEvents::RegistrationList* DomainEvents::Find(const DomainEventType& eventClass)
{
    auto& handlers = State().Handlers;
    auto it = handlers.find(eventClass.Type);
    return it == handlers.end() ? nullptr : &it->second;
}

void DomainEvents::Append(
    const DomainEventType& eventClass, IDomainEventHandler<>& handler, std::shared_ptr<void> owner)
{
    auto registration = std::make_shared<Registration>();
    registration->Handler = &handler;
    registration->Owner = std::move(owner);
    State().Handlers[eventClass.Type].push_back(std::move(registration));
}

void DomainEvents::RemoveFirst(const DomainEventType& eventClass, const IDomainEventHandler<>& handler)
{
    auto& handlers = State().Handlers;
    auto it = handlers.find(eventClass.Type);
    if (it == handlers.end()) {
        return;
    }
    auto& list = it->second;
    auto found = std::find_if(
        list.begin(), list.end(), [&](const auto& registration) { return registration->Handler == &handler; });
    if (found != list.end()) {
        (*found)->Removed = true;
        list.erase(found);
    }
}

void DomainEvents::RejectAutoHandler(const IDomainEventHandler<>& handler)
{
    if (handler.IsAutoHandlerOfAny()) {
        throw std::invalid_argument("Handler should not be of type IDomainEventAutoHandler (Parameter 'handler')");
    }
}

void DomainEvents::RegisterDomainEventHandler(IDomainEventHandler<>& handler)
{
    RejectAutoHandler(handler);
    for (const auto& handled : handler.HandledEvents()) {
        Append(handled.Type, handler, nullptr);
    }
}

void DomainEvents::RegisterDomainEventHandler(IDomainEventHandler<>& handler, std::span<const DomainEventType> classes)
{
    for (const auto& eventClass : classes) {
        Append(eventClass, handler, nullptr);
    }
}

void DomainEvents::UnregisterDomainEventHandler(IDomainEventHandler<>& handler)
{
    for (const auto& handled : handler.HandledEvents()) {
        RemoveFirst(handled.Type, handler);
    }
}

void DomainEvents::UnregisterDomainEventHandler(
    IDomainEventHandler<>& handler, std::span<const DomainEventType> classes)
{
    for (const auto& eventClass : classes) {
        RemoveFirst(eventClass, handler);
    }
}

void DomainEvents::RegisterDomainEventHandlers(std::span<const DomainEventHandlerLibrary* const> libraries)
{
    for (const auto* library : libraries) {
        for (const auto& make : library->HandlerClasses()) {
            auto handler = make();
            for (const auto& eventClass : GetIDomainEventTypes(*handler)) {
                Append(eventClass, *handler, handler);
            }
        }
    }
}

std::vector<DomainEventType> DomainEvents::GetIDomainEventTypes(const IDomainEventHandler<>& handler)
{
    std::vector<DomainEventType> types;
    for (const auto& handled : handler.HandledEvents()) {
        types.push_back(handled.Type);
    }
    return types;
}

void DomainEvents::RemoveAllHandlers()
{
    auto& handlers = State().Handlers;
    for (auto& [type, list] : handlers) {
        for (auto& registration : list) {
            registration->Removed = true;
        }
    }
    handlers.clear();
}

void DomainEvents::ShutDown()
{
    auto& state = State();
    state.OnFirstRaise = nullptr;
    RemoveAllHandlers();
    state.EventObserver = nullptr;
    state.DomainEventsEverRaised.clear();
}

} // namespace ruvo
