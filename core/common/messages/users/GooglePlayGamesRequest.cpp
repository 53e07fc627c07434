#include "core/common/messages/users/GooglePlayGamesRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string GooglePlayGamesRequest::ToString() const
{
    return "[GooglePlayGamesRequest AuthCode=" + CredentialText::Masked(AuthCode) + "]";
}

} // namespace ruvo
