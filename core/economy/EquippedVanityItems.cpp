/*
 * Defines the wire support for the equipped-items record and its envelope.
 */
#include "core/economy/EquippedVanityItems.h"

namespace ruvo {

RUVO_WIRE_DEFINE(352, EquippedVanityItems);
RUVO_WIRE_DEFINE(353, Response<EquippedVanityItems>);

} // namespace ruvo
