/*
 * Provides the wire definition that makes the item type a message.
 */
#include "core/economy/InventoryItemType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(162, InventoryItemType);

} // namespace ruvo
