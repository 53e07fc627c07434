#pragma once

#include <string_view>
#include <type_traits>

namespace ruvo {

// Marks an event record as one that the server publishes on the realtime channel. EventName, when
// not empty, names the event there; otherwise the class name does. The realtime router and the
// domain-event bus treat exactly the marked types as server events (an explicit allow-list).
struct ServerEventDataAttribute {
    std::string_view EventName;
    std::string_view ClassName;

    constexpr std::string_view Name() const { return EventName.empty() ? ClassName : EventName; }
};

void RuvoServerEventData() = delete; // names the marker function for argument-dependent lookup

template<class T>
concept MarkedServerEvent = requires
{
    RuvoServerEventData(std::type_identity<T> {});
};

// The marker of a server event type.
template<MarkedServerEvent T> constexpr ServerEventDataAttribute ServerEventDataOf()
{
    return RuvoServerEventData(std::type_identity<T> {});
}

} // namespace ruvo

// Use right after the event type, in its namespace: RUVO_SERVER_EVENT(ClubChatEvent);
#define RUVO_SERVER_EVENT(Type)                                                                                        \
    constexpr ::ruvo::ServerEventDataAttribute RuvoServerEventData(std::type_identity<Type>)                           \
    {                                                                                                                  \
        return {{}, #Type};                                                                                            \
    }                                                                                                                  \
    static_assert(true, "")
