/*
 * Registers GameEventResponse at 1120 and its Response wrapper at 1121.
 */
#include "core/live_events/GameEventResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1120, GameEventResponse);
RUVO_WIRE_DEFINE(1121, Response<GameEventResponse>);

} // namespace ruvo
