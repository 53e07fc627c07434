/*
 * Defines the wire record for one level table entry.
 */
#include "core/progression/PlayerXpLevelDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(455, PlayerXpLevelDto);

} // namespace ruvo
