#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The credential that a Sign in with Apple authorization yields. IdentityToken and
// AuthorizationCode are credentials: stored nowhere, shown nowhere in clear.
struct AuthorizationAppleIdCredential {
    std::optional<std::string> UserIdentifier;
    std::optional<std::string> IdentityToken;
    std::optional<std::string> AuthorizationCode;
    // The platform's real-user status, as the bare integer it reports.
    std::int32_t RealUserStatus = 0;

    // The three strings are present and not empty; RealUserStatus is not looked at.
    bool IsValid() const;

    // "[AuthorizationAppleIdCredential UserIdentifier=... IdentityToken=*** AuthorizationCode=*** RealUserStatus=...]".
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using A = AuthorizationAppleIdCredential;
        return Fields(Field(1, &A::UserIdentifier), Field(2, &A::IdentityToken), Field(3, &A::AuthorizationCode),
            Field(4, &A::RealUserStatus));
    }
};
RUVO_WIRE_DECLARE(60, AuthorizationAppleIdCredential);

} // namespace ruvo
