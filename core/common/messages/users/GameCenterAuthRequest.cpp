#include "core/common/messages/users/GameCenterAuthRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

namespace {
bool IsSet(const std::optional<std::string>& text)
{
    return text && !text->empty();
}
} // namespace

bool GameCenterAuthRequest::IsValid() const
{
    return IsSet(PublicKeyUrl) && IsSet(PlayerId) && IsSet(BundleIdentifier) && IsSet(Signature) && IsSet(Salt)
        && Timestamp > 0;
}

std::string GameCenterAuthRequest::ToString() const
{
    using namespace CredentialText;
    return "pluginKeyUrl: " + Plain(PublicKeyUrl) + "\nplayerId: " + Plain(PlayerId)
        + "\nbundleIdentifier: " + Plain(BundleIdentifier) + "\nsignature: " + Masked(Signature)
        + "\nsalt: " + Masked(Salt) + "\ntimestamp: " + std::to_string(Timestamp);
}

RUVO_WIRE_DEFINE(64, GameCenterAuthRequest);

} // namespace ruvo
