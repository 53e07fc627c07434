/*
 * Defines wire record 897, which TournamentXDto nests as its GameMode field.
 */
#include "core/competitive/TournamentXGameModeDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(897, TournamentXGameModeDto);

} // namespace ruvo
