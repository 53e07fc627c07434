/*
 * Defines the wire records of an owned line and its map entry.
 */
#include "core/economy/UserInventoryLineItemDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(118, UserInventoryLineItemDto);
RUVO_WIRE_DEFINE(1278, KeyValuePair<std::string, std::shared_ptr<UserInventoryLineItemDto>>);

} // namespace ruvo
