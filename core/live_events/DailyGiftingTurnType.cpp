/*
 * Registers DailyGiftingTurnType at position 1023, as its header declares.
 */
#include "core/live_events/DailyGiftingTurnType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1023, DailyGiftingTurnType);

} // namespace ruvo
