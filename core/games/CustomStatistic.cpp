/*
 * Places the wire definition for record 216, declared in the header.
 */
#include "core/games/CustomStatistic.h"

namespace ruvo {

RUVO_WIRE_DEFINE(216, CustomStatistic);

} // namespace ruvo
