/*
 * Defines the request kind and the request separately; the request has no field of that kind.
 */
#include "core/social/FacebookClientRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(668, FacebookRequestType);
RUVO_WIRE_DEFINE(665, FacebookClientRequest);

} // namespace ruvo
