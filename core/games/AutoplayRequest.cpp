#include "core/games/AutoplayRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(704, AutoplayRequest);

} // namespace ruvo
