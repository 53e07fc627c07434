#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>

namespace ruvo {

// The reply of every call that logs a user in; a successful one becomes the logged-in device user
// as a whole. Its text form is the device user's (never the session key).
class UserLoginResponse : public DeviceUserDto {
public:
    // Whether this is the account's first login in this game; unset counts as a new user's login.
    std::optional<bool> FirstLoginForGame;
    // What the server granted for connecting a Facebook account with this login.
    std::shared_ptr<InventoryAdjustmentDto> FacebookConnectIncentives;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(DeviceUserDto::WireFields(), Field(201, &UserLoginResponse::FirstLoginForGame),
            Field(202, &UserLoginResponse::FacebookConnectIncentives));
    }
};
RUVO_WIRE_DECLARE(70, UserLoginResponse);
RUVO_WIRE_DECLARE(71, Response<UserLoginResponse>);

} // namespace ruvo
