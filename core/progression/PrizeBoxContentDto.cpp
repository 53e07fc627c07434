/*
 * Defines the wire record for one prize box content line.
 */
#include "core/progression/PrizeBoxContentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(435, PrizeBoxContentDto);

} // namespace ruvo
