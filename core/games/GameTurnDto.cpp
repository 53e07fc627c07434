#include "core/games/GameTurnDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(580, GameTurnDto);

} // namespace ruvo
