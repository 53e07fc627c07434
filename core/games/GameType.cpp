#include "core/games/GameType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1124, GameType);

} // namespace ruvo
