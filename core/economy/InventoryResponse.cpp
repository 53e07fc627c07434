#include "core/economy/InventoryResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(118, UserInventoryLineItemDto);
RUVO_WIRE_DEFINE(1278, KeyValuePair<std::string, std::shared_ptr<UserInventoryLineItemDto>>);
RUVO_WIRE_DEFINE(114, InventoryResponse);
RUVO_WIRE_DEFINE(115, Response<InventoryResponse>);

} // namespace ruvo
