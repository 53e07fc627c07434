#pragma once

#include "core/social/PresenceStatus.h"
#include "core/wire/Record.h"

#include <optional>

namespace ruvo {

// A user's presence: when the user was last active (server time, UTC) and the status shown.
struct PresenceDto {
    std::optional<DateTime> LastActivity;
    PresenceStatus Status = PresenceStatus::Unknown;

    friend bool operator==(const PresenceDto&, const PresenceDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PresenceDto::LastActivity), Field(2, &PresenceDto::Status));
    }
};
RUVO_WIRE_DECLARE(449, PresenceDto);

} // namespace ruvo
