/*
 * Defines the wire support that the header declares for partial adjustments.
 */
#include "core/economy/PartialAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(121, PartialAdjustmentDto);

} // namespace ruvo
