#include "core/games/GameOutcome.h"

namespace ruvo {

RUVO_WIRE_DEFINE(212, GameOutcome);

} // namespace ruvo
