/*
 * Defines wire support for the games-list request, its reply and the reply's envelope.
 */
#include "core/games/GameListRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(210, GameListRequest);
RUVO_WIRE_DEFINE(729, GameListResponse);
RUVO_WIRE_DEFINE(730, Response<GameListResponse>);

} // namespace ruvo
