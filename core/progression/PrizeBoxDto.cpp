/*
 * Defines the wire records for a box, alone or in responses.
 */
#include "core/progression/PrizeBoxDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(436, PrizeBoxDto);
RUVO_WIRE_DEFINE(437, Response<PrizeBoxDto>);
RUVO_WIRE_DEFINE(438, Response<std::vector<std::shared_ptr<PrizeBoxDto>>>);

} // namespace ruvo
