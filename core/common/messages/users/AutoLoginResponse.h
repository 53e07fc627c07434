#pragma once

#include "core/common/messages/Response.h"
#include "core/common/messages/users/AutoLoginMatchedUserDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The accounts that the server matches to this device (GET "me/sessions/autologin").
struct AutoLoginResponse {
    std::optional<std::vector<std::shared_ptr<AutoLoginMatchedUserDto>>> MatchingUsers;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AutoLoginResponse::MatchingUsers)); }
};
RUVO_WIRE_DECLARE(62, AutoLoginResponse);
RUVO_WIRE_DECLARE(63, Response<AutoLoginResponse>);

} // namespace ruvo
