/*
 * Defines the wire entry of the unchecked scoring category enumeration.
 */
#include "core/games/RollCategory.h"

namespace ruvo {

RUVO_WIRE_DEFINE(740, RollCategory);

} // namespace ruvo
