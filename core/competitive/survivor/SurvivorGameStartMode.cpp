/*
 * Holds the wire definition that pairs with the header's declaration, key 1070.
 */
#include "core/competitive/survivor/SurvivorGameStartMode.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1070, SurvivorGameStartMode);

} // namespace ruvo
