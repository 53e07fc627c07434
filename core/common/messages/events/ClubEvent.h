#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The envelope of a server event addressed to the channel of one family (club).
struct ClubEvent {
    std::optional<std::string> ClubId;
    std::optional<std::string> Type;
    std::optional<std::string> Base64Data;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClubEvent::ClubId), Field(2, &ClubEvent::Type), Field(3, &ClubEvent::Base64Data));
    }
};
RUVO_WIRE_DECLARE(23, ClubEvent);

} // namespace ruvo
