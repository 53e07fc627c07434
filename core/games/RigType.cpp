#include "core/games/RigType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(632, RigType);

} // namespace ruvo
