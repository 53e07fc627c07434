/*
 * Defines wire record 867, whose field list is still empty.
 */
#include "core/competitive/RankedPlayAnteRewardData.h"

namespace ruvo {

RUVO_WIRE_DEFINE(867, RankedPlayAnteRewardData);

} // namespace ruvo
