/*
 * Defines the wire support for the inventory list and its response envelope.
 */
#include "core/economy/InventoryGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(159, InventoryGetResponse);
RUVO_WIRE_DEFINE(160, Response<InventoryGetResponse>);

} // namespace ruvo
