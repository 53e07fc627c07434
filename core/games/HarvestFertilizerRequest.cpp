/*
 * Holds the wire definition matching the request's header declaration, number 763.
 */
#include "core/games/HarvestFertilizerRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(763, HarvestFertilizerRequest);

} // namespace ruvo
