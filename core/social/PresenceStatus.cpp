/*
 * Defines the wire registration of the PresenceStatus enum under key 450, matching its header.
 */
#include "core/social/PresenceStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(450, PresenceStatus);

} // namespace ruvo
