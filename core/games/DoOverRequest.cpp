/*
 * Gives the do-over request, cost and configuration their wire definitions.
 */
#include "core/games/DoOverRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(640, DoOverRequest);
RUVO_WIRE_DEFINE(639, DoOverCost);
RUVO_WIRE_DEFINE(638, DoOverConfig);

} // namespace ruvo
