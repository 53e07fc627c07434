/*
 * Emits the wire definition that pairs with the header's subtype declaration.
 */
#include "core/economy/EquipVanityItemClientAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(6, 100, EquipVanityItemClientAction);

} // namespace ruvo
