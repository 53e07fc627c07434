/*
 * Holds the wire definition of the opponent's player record, number 756.
 */
#include "core/games/GamePlayerBaseDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(756, GamePlayerBaseDto);

} // namespace ruvo
