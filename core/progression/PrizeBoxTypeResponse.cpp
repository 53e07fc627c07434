/*
 * Defines the wire code of the single-type reply and its wrapper.
 */
#include "core/progression/PrizeBoxTypeResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(445, PrizeBoxTypeResponse);
RUVO_WIRE_DEFINE(446, Response<PrizeBoxTypeResponse>);

} // namespace ruvo
