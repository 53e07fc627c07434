/*
 * Defines wire record 862, whose field list is empty, so TierKey does not travel.
 */
#include "core/competitive/PvPWageringTierDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(862, PvPWageringTierDto);

} // namespace ruvo
