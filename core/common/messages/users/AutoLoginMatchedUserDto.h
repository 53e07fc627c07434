#pragma once

#include "core/common/messages/users/UserInfo.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>

namespace ruvo {

// One account that the server matched to this device. UserLoginInfo is a complete login reply,
// session key included: choosing the account logs in with it directly.
struct AutoLoginMatchedUserDto {
    std::int32_t UserId = 0;
    std::shared_ptr<ruvo::UserLoginResponse> UserLoginInfo;
    std::shared_ptr<ruvo::UserInfo> UserInfo;
    DateTime LastActivityDate;

    // "[AutoLoginMatchedUserDto UserId=... UserLoginInfo=[DeviceUser ...] LastActivityDate=...]";
    // the login reply shows its own text form, which never holds the session key.
    std::string ToString() const
    {
        return "[AutoLoginMatchedUserDto UserId=" + std::to_string(UserId)
            + " UserLoginInfo=" + (UserLoginInfo ? UserLoginInfo->ToString() : std::string())
            + " LastActivityDate=" + LastActivityDate.ToString() + "]";
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using A = AutoLoginMatchedUserDto;
        return Fields(
            Field(1, &A::UserId), Field(2, &A::UserLoginInfo), Field(3, &A::UserInfo), Field(4, &A::LastActivityDate));
    }
};
RUVO_WIRE_DECLARE(61, AutoLoginMatchedUserDto);

} // namespace ruvo
