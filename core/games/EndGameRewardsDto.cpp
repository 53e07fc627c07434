/*
 * Supplies the out-of-line wire definition for the record declared under number 723.
 */
#include "core/games/EndGameRewardsDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(723, EndGameRewardsDto);

} // namespace ruvo
