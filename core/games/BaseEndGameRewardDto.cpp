/*
 * Holds the wire definition of the base reward record, number 705.
 */
#include "core/games/BaseEndGameRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(705, BaseEndGameRewardDto);

} // namespace ruvo
