/*
 * Defines wire record 969, the number its header declares.
 */
#include "core/live_events/MazeCurrencyEndGameRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(969, MazeCurrencyEndGameRewardDto);

} // namespace ruvo
