#include "core/economy/InventoryTransactionResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(113, InventoryExtraData);
RUVO_WIRE_DEFINE(116, InventoryTransactionResponse);
RUVO_WIRE_DEFINE(117, Response<InventoryTransactionResponse>);

} // namespace ruvo
