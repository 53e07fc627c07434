/*
 * Defines the wire support for adjustments and for their instance-id map entry.
 */
#include "core/economy/InventoryAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(112, InventoryAdjustmentDto);
RUVO_WIRE_DEFINE(1276, KeyValuePair<std::string, InventoryAdjustmentDto::InstanceIds>);

} // namespace ruvo
