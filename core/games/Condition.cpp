#include "core/games/Condition.h"

namespace ruvo {

RUVO_WIRE_DEFINE(217, Condition);

} // namespace ruvo
