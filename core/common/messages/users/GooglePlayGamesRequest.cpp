#include "core/common/messages/users/GooglePlayGamesRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string GooglePlayGamesRequest::ToString() const
{
    return "[GooglePlayGamesRequest AuthCode=" + CredentialText::Masked(AuthCode) + "]";
}

RUVO_WIRE_DEFINE(225, GooglePlayGamesRequest);

} // namespace ruvo
