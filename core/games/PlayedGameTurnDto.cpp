/*
 * Defines the wire support of one played turn, number 758.
 */
#include "core/games/PlayedGameTurnDto.h"

namespace ruvo::common {

RUVO_WIRE_DEFINE(758, GameTurnDto);

} // namespace ruvo::common
