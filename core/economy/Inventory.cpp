#include "core/economy/Inventory.h"

namespace ruvo {

RUVO_WIRE_DEFINE(572, InventoryItem);
RUVO_WIRE_DEFINE(1309, KeyValuePair<std::string, std::shared_ptr<InventoryItem>>);
RUVO_WIRE_DEFINE(571, Inventory);

} // namespace ruvo
