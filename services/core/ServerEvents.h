#pragma once

// ServerEvents: the allow-list of event classes that may arrive from the server over the realtime
// channel, by server event name.
//
// A class gets on the list only when it is marked as a server event (RUVO_SERVER_EVENT, or its own
// ServerEventDataAttribute) and a handler for it is registered through the generic or action forms
// of the domain-event bus. Payloads are read with the IServerEventsSerializer of the service locator. The realtime
// channel looks names up here and forwards nothing else, so a server cannot make the client raise a local event (a
// shut-down, a log-out) just because a handler for it exists.
//
// Thread: main thread only (the realtime channel hands received events to the main thread first).

#include "core/wire/ServerEventData.h"
#include "services/core/DomainEventType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class IServerEventsSerializer;

class ServerEvents {
public:
    ServerEvents() = delete;

    // Adds T to the allow-list once; does nothing for a class that is not marked as a server event.
    // Defined in DomainEvents.h, since its forwarder raises on the bus.
    template<class T> static void RegisterServerEvent();

    template<class T> static std::string EventNameOf();

    static bool IsRegistered(std::string_view eventName);
    static std::vector<std::string> RegisteredEventNames();

    // Reads the payload as the class registered under eventName and raises it on the bus. Answers
    // false, raising nothing, for a name not on the list, without a registered serializer, or for a
    // payload that does not read.
    static bool Forward(std::string_view eventName, std::span<const std::uint8_t> payload);

    // Empties the allow-list (the services' shut-down and tests).
    static void Clear();

private:
    using Forwarder = std::function<bool(const IServerEventsSerializer&, std::span<const std::uint8_t>)>;

    static void Add(const DomainEventType& eventClass, std::string eventName, Forwarder forwarder);
};

template<class T> std::string ServerEvents::EventNameOf()
{
    if constexpr (MarkedServerEvent<T>) {
        std::string_view name = ServerEventDataOf<T>().EventName;
        if (!name.empty()) {
            return std::string(name);
        }
    }
    return DomainEventType::Of<T>().SimpleName();
}

} // namespace ruvo
