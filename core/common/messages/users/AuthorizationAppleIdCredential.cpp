#include "core/common/messages/users/AuthorizationAppleIdCredential.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

bool AuthorizationAppleIdCredential::IsValid() const
{
    auto isSet = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    return isSet(UserIdentifier) && isSet(IdentityToken) && isSet(AuthorizationCode);
}

std::string AuthorizationAppleIdCredential::ToString() const
{
    using namespace CredentialText;
    return "[AuthorizationAppleIdCredential UserIdentifier=" + Plain(UserIdentifier)
        + " IdentityToken=" + Masked(IdentityToken) + " AuthorizationCode=" + Masked(AuthorizationCode)
        + " RealUserStatus=" + std::to_string(RealUserStatus) + "]";
}

RUVO_WIRE_DEFINE(60, AuthorizationAppleIdCredential);

} // namespace ruvo
