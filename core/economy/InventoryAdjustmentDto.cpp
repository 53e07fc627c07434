#include "core/economy/InventoryAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(112, InventoryAdjustmentDto);

} // namespace ruvo
