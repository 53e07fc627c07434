/*
 * Provides the wire definitions for an inventory item and its string-keyed entry.
 */
#include "core/economy/InventoryItem.h"

namespace ruvo {

RUVO_WIRE_DEFINE(572, InventoryItem);
RUVO_WIRE_DEFINE(1309, KeyValuePair<std::string, std::shared_ptr<InventoryItem>>);

} // namespace ruvo
