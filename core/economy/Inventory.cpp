#include "core/economy/Inventory.h"

namespace ruvo {

RUVO_WIRE_DEFINE(571, Inventory);

} // namespace ruvo
