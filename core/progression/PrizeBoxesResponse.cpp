/*
 * Defines the wire code of the box list reply and its wrapper.
 */
#include "core/progression/PrizeBoxesResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(439, PrizeBoxesResponse);
RUVO_WIRE_DEFINE(440, Response<PrizeBoxesResponse>);

} // namespace ruvo
