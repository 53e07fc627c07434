#pragma once

#include "core/common/messages/users/UserLoginRequest.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The body of account creation: the sign-in fields of a login (a guest creation carries none) and
// the chosen names. Not a subtype on the wire: it has its own writer, and the login request's
// writer refuses it. Validation is the login request's.
class UserCreateRequest : public UserLoginRequest {
public:
    UserCreateRequest() = default;

    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    // Set exactly when the chosen name is absent or empty, so that the server makes one up.
    bool AutoGenerateName = false;

    // "[UserCreateRequest Name=... DisplayName=... AutoGenerateName=... Email=... Password=***
    // SsoToken=*** SsoType=... GameCenterAuthRequest=...]".
    std::string ToString() const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = UserCreateRequest;
        return Fields(UserLoginRequest::WireFields(), Field(101, &C::Name), Field(102, &C::DisplayName),
            Field(103, &C::AutoGenerateName));
    }
};
RUVO_WIRE_DECLARE(68, UserCreateRequest);

} // namespace ruvo
