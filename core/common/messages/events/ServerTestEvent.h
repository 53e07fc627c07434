#pragma once

#include "core/wire/Record.h"
#include "core/wire/ServerEventData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The body of the test event that a developer tool asks the server to send. No handler subscribes
// to it, so a received one is ignored.
struct ServerTestEvent {
    std::int32_t Number = 0;
    std::optional<std::string> String;
    bool Boolean = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ServerTestEvent::Number), Field(2, &ServerTestEvent::String),
            Field(3, &ServerTestEvent::Boolean));
    }
};
RUVO_WIRE_DECLARE(96, ServerTestEvent);
RUVO_SERVER_EVENT(ServerTestEvent);

} // namespace ruvo
