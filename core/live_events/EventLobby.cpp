/*
 * Registers the lobby and wagering replies, each bare and wrapped in Response.
 */
#include "core/live_events/EventLobby.h"

namespace ruvo {

RUVO_WIRE_DEFINE(188, GetEventsResponse);
RUVO_WIRE_DEFINE(189, Response<GetEventsResponse>);
RUVO_WIRE_DEFINE(860, PvPWageringConfigResponse);
RUVO_WIRE_DEFINE(861, Response<PvPWageringConfigResponse>);

} // namespace ruvo
