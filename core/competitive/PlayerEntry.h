#pragma once

#include "core/common/messages/users/UserInfo.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>

namespace ruvo {

// A player a friends board offers to invite, and whether the player was invited already.
struct PlayerEntry {
    std::int32_t UserId = 0;
    bool Invited = false;
    std::shared_ptr<UserInfo> Player;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PlayerEntry::UserId), Field(2, &PlayerEntry::Invited), Field(3, &PlayerEntry::Player));
    }
};
RUVO_WIRE_DECLARE(290, PlayerEntry);

} // namespace ruvo
