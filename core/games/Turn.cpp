#include "core/games/Turn.h"

namespace ruvo {

RUVO_WIRE_DEFINE(742, Turn);

} // namespace ruvo
