#include "core/economy/EquippedVanityItems.h"

namespace ruvo {

RUVO_WIRE_DEFINE(352, EquippedVanityItems);

} // namespace ruvo
