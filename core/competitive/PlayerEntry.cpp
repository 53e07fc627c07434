/*
 * Defines the wire record of a friends-board invite entry under 290.
 */
#include "core/competitive/PlayerEntry.h"

namespace ruvo {

RUVO_WIRE_DEFINE(290, PlayerEntry);

} // namespace ruvo
