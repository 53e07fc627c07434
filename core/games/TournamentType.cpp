/*
 * Defines the checked enumeration TournamentType for the wire under key 303.
 */
#include "core/games/TournamentType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(303, TournamentType);

} // namespace ruvo
