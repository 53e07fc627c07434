/*
 * Supplies the out-of-line wire definition for the record declared under number 724.
 */
#include "core/games/EndGameRewardSummaryDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(724, EndGameRewardSummaryDto);

} // namespace ruvo
