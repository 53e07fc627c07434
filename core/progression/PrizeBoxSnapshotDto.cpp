/*
 * Defines the wire code that the snapshot's header declares under key 442.
 */
#include "core/progression/PrizeBoxSnapshotDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(442, PrizeBoxSnapshotDto);

} // namespace ruvo
