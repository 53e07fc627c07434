/*
 * Defines the wire support of a single-game result and its count pairs.
 */
#include "core/games/PlayerSingleGameStats.h"

namespace ruvo {

RUVO_WIRE_DEFINE(309, PlayerSingleGameStats);
RUVO_WIRE_DEFINE(1279, KeyValuePair<std::string, std::int32_t>);

} // namespace ruvo
