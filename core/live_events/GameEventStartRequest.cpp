/*
 * Registers GameEventStartRequest at position 1122, as its header declares.
 */
#include "core/live_events/GameEventStartRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1122, GameEventStartRequest);

} // namespace ruvo
