/*
 * Defines the wire code of a box type and its Response wrapper.
 */
#include "core/progression/PrizeBoxTypeDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(443, PrizeBoxTypeDto);
RUVO_WIRE_DEFINE(444, Response<PrizeBoxTypeDto>);

} // namespace ruvo
