/*
 * Defines the wire support the header declares for the list (145) and its envelope (146).
 */
#include "core/economy/CommoditiesResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(145, CommoditiesResponse);
RUVO_WIRE_DEFINE(146, Response<CommoditiesResponse>);

} // namespace ruvo
