/*
 * Defines the wire entry of the count-and-points statistic of one key.
 */
#include "core/games/RollCategoryStat.h"

namespace ruvo {

RUVO_WIRE_DEFINE(913, RollCategoryStat);

} // namespace ruvo
