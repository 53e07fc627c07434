#pragma once

// DomainEvents: the process-wide, in-process event bus through which components tell each other what
// happened without holding references to each other.
//
// Thread: main thread only; it takes no lock. Work done elsewhere returns to the main thread before it
// raises anything.
//
// Guarantees:
// - Delivery is by the exact event class named at the raise (no base- or derived-class delivery), to
//   the handlers of that class in registration order, synchronously on the raising thread.
// - A raise walks a snapshot of the handler list: a handler added during the raise is not called in
//   it. A handler removed during the raise is not called after its removal, even if it comes later in
//   the snapshot: handlers are usually registered by reference and their owners unregister them while
//   being destroyed, so calling them afterwards would reach a dead object.
// - An exception from a handler or the observer is logged and never reaches the raiser; the other
//   handlers still run. An exception from the first-raise hook does reach the raiser.
// - Registering a handler through the generic or action forms lets its event class arrive from the
//   server, but only when that class is marked as a server event (ServerEvents keeps the allow-list).
//
// Ownership: handler objects registered by reference are not owned; they must be unregistered before
// they are destroyed. Action wrappers and handlers made from handler libraries are owned by the bus
// (the action form also hands its wrapper back to the caller).

#include "core/wire/ISerializer.h"
#include "services/core/DomainEventType.h"
#include "services/core/IDomainEventHandler.h"
#include "services/core/ServerEvents.h"

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ruvo {

// An event seen by the observer: its class and a pointer to it.
struct ObservedDomainEvent {
    DomainEventType Type;
    const void* Event = nullptr;

    template<class T> const T* Get() const
    {
        return Type == DomainEventType::Of<T>() ? static_cast<const T*>(Event) : nullptr;
    }
};

// Optional observer of the bus; the bus calls only OnRaise and OnHandle.
class IDomainEventObserver {
public:
    virtual ~IDomainEventObserver() = default;
    virtual void OnRaise(const ObservedDomainEvent& args) = 0;
    virtual void OnHandle(IDomainEventHandler<>& handler, const ObservedDomainEvent& args) = 0;
    virtual void OnAction(const ObservedDomainEvent&) { }
    virtual void OnRegisterCallback(const DomainEventType&) { }
    virtual void OnUnregisterCallback(const DomainEventType&) { }
};

// A code library's set of automatic handler classes. Classes are listed explicitly: a static
// registration object in a handler's own file would be dropped by the linker from a static library.
class DomainEventHandlerLibrary {
public:
    using Factory = std::function<std::shared_ptr<IDomainEventHandler<>>()>;

    template<class C> DomainEventHandlerLibrary& Add();

    const std::vector<Factory>& HandlerClasses() const { return _factories; }

private:
    std::vector<Factory> _factories;
};

class DomainEvents {
public:
    // Hook consulted once per event class on its first raise; answering false takes over delivery
    // through the re-raise action.
    using FirstRaiseHook = std::function<bool(const DomainEventType& eventClass, std::function<void()> reRaise)>;

    DomainEvents() = delete;

    template<class T> static void Raise(const T& args);

    template<class T> static void RegisterDomainEventHandler(IDomainEventHandler<T>& handler);

    template<class T>
    static std::shared_ptr<GenericHandler<T>> RegisterDomainEventHandler(std::function<void(const T&)> action);

    // Registers for every event class that the handler's class handles; no server-event step.
    static void RegisterDomainEventHandler(IDomainEventHandler<>& handler);

    // Appends the handler to each given class's list, unvalidated.
    static void RegisterDomainEventHandler(IDomainEventHandler<>& handler, std::span<const DomainEventType> classes);

    template<class T> static void UnregisterDomainEventHandler(IDomainEventHandler<T>& handler);

    static void UnregisterDomainEventHandler(IDomainEventHandler<>& handler);
    static void UnregisterDomainEventHandler(IDomainEventHandler<>& handler, std::span<const DomainEventType> classes);

    // Makes one instance of every automatic handler class of each library and registers it for the
    // event classes it handles. A failing constructor ends the call; earlier instances stay registered.
    static void RegisterDomainEventHandlers(std::span<const DomainEventHandlerLibrary* const> libraries);

    static std::vector<DomainEventType> GetIDomainEventTypes(const IDomainEventHandler<>& handler);

    template<class C> static constexpr bool IsHandler()
    {
        return std::is_class_v<
                   C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C> && std::is_base_of_v<detail::DomainEventAutoHandlerTag, C>;
    }

    // Only the class's own marker counts, never one of a base class.
    template<class T> static constexpr bool IsServerEvent() { return MarkedServerEvent<T>; }

    static void RemoveAllHandlers();
    static void ShutDown();

    static const FirstRaiseHook& OnFirstRaise() { return State().OnFirstRaise; }
    static void SetOnFirstRaise(FirstRaiseHook hook) { State().OnFirstRaise = std::move(hook); }

    static IDomainEventObserver* EventObserver() { return State().EventObserver; }
    static void SetEventObserver(IDomainEventObserver* observer) { State().EventObserver = observer; }

private:
    struct Registration {
        IDomainEventHandler<>* Handler = nullptr;
        std::shared_ptr<void> Owner; // set when the bus keeps the handler alive
        bool Removed = false;
    };
    using RegistrationList = std::vector<std::shared_ptr<Registration>>;

    struct BusState {
        FirstRaiseHook OnFirstRaise;
        std::unordered_map<std::type_index, RegistrationList> Handlers;
        IDomainEventObserver* EventObserver = nullptr;
        std::unordered_set<std::type_index> DomainEventsEverRaised;
    };

    static BusState& State();

    static void Append(const DomainEventType& eventClass, IDomainEventHandler<>& handler, std::shared_ptr<void> owner);
    static void RemoveFirst(const DomainEventType& eventClass, const IDomainEventHandler<>& handler);
    static void RejectAutoHandler(const IDomainEventHandler<>& handler);
    // Whether the first-raise hook lets this raise go on.
    static bool PassFirstRaise(const DomainEventType& eventClass, const std::function<void()>& reRaise);
    static void NotifyRaise(const ObservedDomainEvent& args);
    static void NotifyHandle(IDomainEventHandler<>& handler, const ObservedDomainEvent& args);
    static const RegistrationList* Find(const DomainEventType& eventClass);
    static void LogFailure(const char* message, std::exception_ptr failure);
    [[noreturn]] static void ThrowInvalidCast(const DomainEventType& eventClass);
};

template<class C> DomainEventHandlerLibrary& DomainEventHandlerLibrary::Add()
{
    static_assert(DomainEvents::IsHandler<C>(), "only concrete automatic handler classes belong in a library");
    _factories.push_back([] { return std::static_pointer_cast<IDomainEventHandler<>>(std::make_shared<C>()); });
    return *this;
}

template<class T> void DomainEvents::Raise(const T& args)
{
    const auto eventClass = DomainEventType::Of<T>();
    if (State().OnFirstRaise && !State().DomainEventsEverRaised.contains(eventClass.Type)) {
        auto reRaise = [held = std::make_shared<T>(args)] { Raise<T>(*held); };
        if (!PassFirstRaise(eventClass, reRaise)) {
            return;
        }
    }
    const ObservedDomainEvent observed {eventClass, &args};
    NotifyRaise(observed);

    const auto* list = Find(eventClass);
    if (!list) {
        return;
    }
    std::vector<std::pair<std::shared_ptr<Registration>, IDomainEventHandler<T>*>> snapshot;
    snapshot.reserve(list->size());
    for (const auto& registration : *list) {
        auto* typed = dynamic_cast<IDomainEventHandler<T>*>(registration->Handler);
        if (!typed) {
            ThrowInvalidCast(eventClass);
        }
        snapshot.emplace_back(registration, typed);
    }
    for (auto& [registration, handler] : snapshot) {
        if (registration->Removed) {
            continue;
        }
        NotifyHandle(*handler, observed);
        if (registration->Removed) {
            continue;
        }
        try {
            handler->Handle(args);
        } catch (...) {
            LogFailure("Error handler Handle", std::current_exception());
        }
    }
}

template<class T> void DomainEvents::RegisterDomainEventHandler(IDomainEventHandler<T>& handler)
{
    for (const auto& handled : handler.HandledEvents()) {
        if (handled.Type == DomainEventType::Of<T>() && handled.IsAutoHandler) {
            throw std::invalid_argument("Handler should not be of type IDomainEventAutoHandler (Parameter 'handler')");
        }
    }
    Append(DomainEventType::Of<T>(), handler, nullptr);
    ServerEvents::RegisterServerEvent<T>();
}

template<class T>
std::shared_ptr<GenericHandler<T>> DomainEvents::RegisterDomainEventHandler(std::function<void(const T&)> action)
{
    auto wrapper = std::make_shared<GenericHandler<T>>(std::move(action));
    Append(DomainEventType::Of<T>(), *wrapper, wrapper);
    ServerEvents::RegisterServerEvent<T>();
    return wrapper;
}

template<class T> void DomainEvents::UnregisterDomainEventHandler(IDomainEventHandler<T>& handler)
{
    RemoveFirst(DomainEventType::Of<T>(), handler);
}

template<class T> void ServerEvents::RegisterServerEvent()
{
    if constexpr (MarkedServerEvent<T>) {
        Add(DomainEventType::Of<T>(), EventNameOf<T>(),
            [](const IServerEventsSerializer& serializer, std::span<const std::uint8_t> payload) {
                // A payload is outside input: one that does not read as T raises nothing.
                try {
                    auto read = serializer.Deserialize(payload, static_cast<std::int32_t>(payload.size()), typeid(T));
                    if (!read) {
                        return false;
                    }
                    if (const auto* value = std::any_cast<T>(&read.Value())) {
                        DomainEvents::Raise<T>(*value);
                        return true;
                    }
                    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&read.Value()); shared && *shared) {
                        DomainEvents::Raise<T>(**shared);
                        return true;
                    }
                    return false;
                } catch (...) {
                    return false;
                }
            });
    }
}

} // namespace ruvo
