// Compiled into the library so that the cached turn records' wire registrations are part of every
// program that links it.
#include "core/games/TurnDataDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(579, DieDto);
RUVO_WIRE_DEFINE(581, RollDataDto);
RUVO_WIRE_DEFINE(582, TurnDataDto);

} // namespace ruvo
