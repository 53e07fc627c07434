#include "core/games/GameMode.h"

namespace ruvo {

RUVO_WIRE_DEFINE(211, GameMode);

} // namespace ruvo
