#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The envelope of a server event addressed to one user: the event's name, its body (the Base64 of
// the event message's bytes) and an id of this one event that lets duplicates be dropped. The
// client reads these fields from the realtime channel's JSON (ServerEventEnvelope), not from
// this message; the record exists so that the model can read and write it.
struct ServerEvent {
    std::int32_t UserId = 0;
    std::optional<std::string> Type;
    std::optional<std::string> Base64Data;
    std::optional<std::string> UniqueId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ServerEvent::UserId), Field(2, &ServerEvent::Type), Field(3, &ServerEvent::Base64Data),
            Field(4, &ServerEvent::UniqueId));
    }
};
RUVO_WIRE_DECLARE(25, ServerEvent);

} // namespace ruvo
