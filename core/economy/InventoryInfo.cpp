/*
 * Defines the wire support for one owned commodity's record.
 */
#include "core/economy/InventoryInfo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(161, InventoryInfo);

} // namespace ruvo
