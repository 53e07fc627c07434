/*
 * Defines the channel authorization request as wire record 57.
 */
#include "core/common/messages/events/PusherAuthRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(57, PusherAuthRequest);

} // namespace ruvo
