/*
 * Defines the wire support of the tower replies, both plain and wrapped in Response, under the
 * numbers their header declares.
 */
#include "core/games/PlayTurnResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(801, FinalizeGameResponse);
RUVO_WIRE_DEFINE(802, Response<FinalizeGameResponse>);
RUVO_WIRE_DEFINE(816, MutateGameResponse);
RUVO_WIRE_DEFINE(817, Response<MutateGameResponse>);
RUVO_WIRE_DEFINE(820, PlayTurnResponse);
RUVO_WIRE_DEFINE(821, Response<PlayTurnResponse>);
RUVO_WIRE_DEFINE(808, Response<GameResponse>);

} // namespace ruvo
