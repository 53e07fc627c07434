#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/users/AuthorizationAppleIdCredential.h"
#include "core/common/messages/users/GameCenterAuthRequest.h"
#include "core/common/messages/users/SsoType.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The body of every login call. The account service fills one of: Email with Password; SsoType with
// SsoToken (the service's access token); GameCenterAuthRequest alone; SsoType SignInWithApple with
// AuthorizationAppleIdCredential. The password, the token and the platform credentials are masked
// in every text form.
class UserLoginRequest : public Request {
public:
    UserLoginRequest() = default;

    std::optional<std::string> Email;
    std::optional<std::string> Password;
    std::optional<std::string> SsoToken;
    std::optional<ruvo::SsoType> SsoType;
    std::shared_ptr<ruvo::GameCenterAuthRequest> GameCenterAuthRequest;
    std::shared_ptr<ruvo::AuthorizationAppleIdCredential> AuthorizationAppleIdCredential;

    bool IsSignInWithApple() const
    {
        return SsoType == ruvo::SsoType::SignInWithApple && AuthorizationAppleIdCredential != nullptr;
    }

    // Every check runs, in order: an e-mail that is set but not an address; a sign-on type without a
    // token (unless this is a Sign in with Apple request); an invalid Game Center identity; an
    // invalid Sign in with Apple credential. A request without fields is valid.
    ValidationResult IsValid() const override;

    // "[UserLoginRequest Email=... Password=*** SsoToken=*** SsoType=... GameCenterAuthRequest=...
    // AuthorizationAppleIdCredential=...]".
    virtual std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using L = UserLoginRequest;
        return Fields(Field(1, &L::Email), Field(2, &L::Password), Field(3, &L::SsoToken), Field(4, &L::SsoType),
            Field(5, &L::GameCenterAuthRequest), Field(6, &L::AuthorizationAppleIdCredential));
    }
};
RUVO_WIRE_DECLARE(69, UserLoginRequest);

} // namespace ruvo
