/*
 * Supplies the wire definition for the rematch record, declared as 612.
 */
#include "core/games/GameRematchSummary.h"

namespace ruvo {

RUVO_WIRE_DEFINE(612, GameRematchSummary);

} // namespace ruvo
