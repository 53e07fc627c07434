/*
 * Defines StarsNudgeRequest for the wire under 775, the key its header declares.
 */
#include "core/games/StarsNudgeRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(775, StarsNudgeRequest);

} // namespace ruvo
