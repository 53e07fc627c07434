/*
 * Defines the named-channel event envelope as wire record 24.
 */
#include "core/common/messages/events/RawServerEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(24, RawServerEvent);

} // namespace ruvo
