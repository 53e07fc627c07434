/*
 * Builds the reply's masked text form and defines wire records 58 and, for the Response wrapper,
 * 59.
 */
#include "core/common/messages/events/PusherAuthResponse.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string PusherAuthResponse::ToString() const
{
    using namespace CredentialText;
    // Absent channel data leaves nothing after the equals sign.
    return "[PusherAuthResponse Auth=" + Masked(Auth) + " ChannelData=" + Plain(ChannelData) + "]";
}

RUVO_WIRE_DEFINE(58, PusherAuthResponse);
RUVO_WIRE_DEFINE(59, Response<PusherAuthResponse>);

} // namespace ruvo
