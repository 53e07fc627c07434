#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A user and the buffs active for a turn. Known to the wire model; the client neither builds nor reads it.
struct UserTurnInfoDto {
    std::int32_t UserId = 0;
    std::optional<std::vector<std::string>> ActiveBuffIds;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserTurnInfoDto::UserId), Field(2, &UserTurnInfoDto::ActiveBuffIds));
    }
};
RUVO_WIRE_DECLARE(745, UserTurnInfoDto);

} // namespace ruvo
