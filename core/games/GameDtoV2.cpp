/*
 * Defines the wire registrations of GameDtoV2 and its string-keyed pair.
 */
#include "core/games/GameDtoV2.h"

namespace ruvo {

RUVO_WIRE_DEFINE(752, GameDtoV2);
RUVO_WIRE_DEFINE(1330, KeyValuePair<std::string, std::shared_ptr<GameDtoV2>>);

} // namespace ruvo
