/*
 * Defines the single-user event envelope as wire record 25.
 */
#include "core/common/messages/events/ServerEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(25, ServerEvent);

} // namespace ruvo
