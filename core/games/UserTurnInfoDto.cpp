/*
 * Registers UserTurnInfoDto at position 745, the number its header declares.
 */
#include "core/games/UserTurnInfoDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(745, UserTurnInfoDto);

} // namespace ruvo
