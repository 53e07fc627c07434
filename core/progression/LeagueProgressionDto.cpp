/*
 * Defines the league progression and its response wrapper for the wire.
 */
#include "core/progression/LeagueProgressionDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(424, LeagueProgressionDto);
RUVO_WIRE_DEFINE(425, Response<LeagueProgressionDto>);

} // namespace ruvo
