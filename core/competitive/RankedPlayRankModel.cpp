/*
 * Defines wire record 869, whose field list is still empty.
 */
#include "core/competitive/RankedPlayRankModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(869, RankedPlayRankModel);

} // namespace ruvo
