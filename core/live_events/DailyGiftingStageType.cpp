/*
 * Registers DailyGiftingStageType at position 1018, as its header declares.
 */
#include "core/live_events/DailyGiftingStageType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1018, DailyGiftingStageType);

} // namespace ruvo
