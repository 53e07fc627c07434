#include "core/games/Roll.h"

namespace ruvo {

RUVO_WIRE_DEFINE(739, Roll);

} // namespace ruvo
