/*
 * Defines the wire support for the named byte values and their entries.
 */
#include "core/economy/InventoryExtraData.h"

namespace ruvo {

RUVO_WIRE_DEFINE(113, InventoryExtraData);
RUVO_WIRE_DEFINE(1277, KeyValuePair<std::string, Bytes>);

} // namespace ruvo
