#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The envelope of a server event addressed to a named channel (the full channel name).
struct RawServerEvent {
    std::optional<std::string> Channel;
    std::optional<std::string> Type;
    std::optional<std::string> Base64Data;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &RawServerEvent::Channel), Field(2, &RawServerEvent::Type), Field(3, &RawServerEvent::Base64Data));
    }
};
RUVO_WIRE_DECLARE(24, RawServerEvent);

} // namespace ruvo
