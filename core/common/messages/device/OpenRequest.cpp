/*
 * Builds the request's text form and defines the request as wire record 102.
 */
#include "core/common/messages/device/OpenRequest.h"

#include "core/common/messages/CredentialText.h"

namespace ruvo {

std::string OpenRequest::ToString() const
{
    using namespace CredentialText;
    // Masked keeps the Facebook token's text out of the result; Plain shows the push token as it
    // is.
    return "[OpenRequest PushToken=" + Plain(PushToken) + " FacebookAccessToken=" + Masked(FacebookAccessToken) + "]";
}

RUVO_WIRE_DEFINE(102, OpenRequest);

} // namespace ruvo
