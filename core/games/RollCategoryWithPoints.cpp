/*
 * Defines the wire entry of a scored category with its dice.
 */
#include "core/games/RollCategoryWithPoints.h"

namespace ruvo {

RUVO_WIRE_DEFINE(741, RollCategoryWithPoints);

} // namespace ruvo
