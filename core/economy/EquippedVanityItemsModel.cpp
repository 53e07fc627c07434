#include "core/economy/EquippedVanityItemsModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(799, EquippedVanityItemsModel);

} // namespace ruvo
