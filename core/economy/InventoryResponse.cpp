/*
 * Provides the wire definitions for the inventory, its response envelope and its bare table.
 */
#include "core/economy/InventoryResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(114, InventoryResponse);
RUVO_WIRE_DEFINE(115, Response<InventoryResponse>);
RUVO_WIRE_DEFINE(119, InventoryResponse::OwnedItemsMap);

} // namespace ruvo
