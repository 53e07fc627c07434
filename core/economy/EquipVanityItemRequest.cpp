/*
 * Defines the wire support for the equip request and its response envelope.
 */
#include "core/economy/EquipVanityItemRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(354, EquipVanityItemRequest);
RUVO_WIRE_DEFINE(355, Response<EquipVanityItemRequest>);

} // namespace ruvo
