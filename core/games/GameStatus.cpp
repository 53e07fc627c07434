#include "core/games/GameStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(213, GameStatus);

} // namespace ruvo
