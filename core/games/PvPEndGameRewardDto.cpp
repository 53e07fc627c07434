/*
 * Defines the wire entry of the head-to-head game's reward record.
 */
#include "core/games/PvPEndGameRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(738, PvPEndGameRewardDto);

} // namespace ruvo
