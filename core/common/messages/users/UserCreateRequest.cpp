/*
 * Builds the log text of an account creation, masking the password and the token, and defines the
 * request's wire support.
 */
#include "core/common/messages/users/UserCreateRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string UserCreateRequest::ToString() const
{
    using namespace CredentialText;
    // An absent SsoType or Game Center request leaves nothing after its equals sign, so the labels
    // stay in place.
    return "[UserCreateRequest Name=" + Plain(Name) + " DisplayName=" + Plain(DisplayName)
        + " AutoGenerateName=" + Bool(AutoGenerateName) + " Email=" + Plain(Email) + " Password=" + Masked(Password)
        + " SsoToken=" + Masked(SsoToken) + " SsoType=" + (SsoType ? wire::EnumToString(*SsoType) : std::string())
        + " GameCenterAuthRequest=" + (GameCenterAuthRequest ? GameCenterAuthRequest->ToString() : std::string()) + "]";
}

RUVO_WIRE_DEFINE(68, UserCreateRequest);

} // namespace ruvo
