/*
 * Defines the device player's wire record, 757, apart from its base's 756.
 */
#include "core/games/GamePlayerDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(757, GamePlayerDto);

} // namespace ruvo
