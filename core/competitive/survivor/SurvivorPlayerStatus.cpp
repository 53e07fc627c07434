/*
 * Holds the wire definition that pairs with the header's declaration, key 1080.
 */
#include "core/competitive/survivor/SurvivorPlayerStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1080, SurvivorPlayerStatus);

} // namespace ruvo
