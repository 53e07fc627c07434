#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <memory>

namespace ruvo {

// The reply to a profile change: the reward for connecting Facebook, if any. (The member's name,
// with its transposed letters, is the one the server's message model uses.)
struct UserUpdateResponse {
    std::shared_ptr<InventoryAdjustmentDto> FacebookConnectInventives;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &UserUpdateResponse::FacebookConnectInventives));
    }
};
RUVO_WIRE_DECLARE(350, UserUpdateResponse);
RUVO_WIRE_DECLARE(351, Response<UserUpdateResponse>);

} // namespace ruvo
