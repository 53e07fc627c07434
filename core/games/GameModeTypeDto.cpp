/*
 * Defines the game-mode description's wire support under the header's number 702.
 */
#include "core/games/GameModeTypeDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(702, GameModeTypeDto);

} // namespace ruvo
