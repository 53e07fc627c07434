/*
 * Registers DailyGiftingTurnRequest at position 1020, as its header declares.
 */
#include "core/live_events/DailyGiftingTurnRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1020, DailyGiftingTurnRequest);

} // namespace ruvo
