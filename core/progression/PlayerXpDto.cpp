/*
 * Defines the wire records for experience state and its wrappers.
 */
#include "core/progression/PlayerXpDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(452, PlayerXpDto);
RUVO_WIRE_DEFINE(453, Response<PlayerXpDto>);
RUVO_WIRE_DEFINE(454, PlayerXpInventoryExtraData);

} // namespace ruvo
