/*
 * Defines the wire code of the type list reply and its wrapper.
 */
#include "core/progression/PrizeBoxTypesResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(447, PrizeBoxTypesResponse);
RUVO_WIRE_DEFINE(448, Response<PrizeBoxTypesResponse>);

} // namespace ruvo
