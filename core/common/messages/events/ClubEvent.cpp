/*
 * Defines the club event envelope as wire record 23.
 */
#include "core/common/messages/events/ClubEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(23, ClubEvent);

} // namespace ruvo
