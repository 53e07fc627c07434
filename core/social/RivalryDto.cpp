#include "core/social/RivalryDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(959, RivalryTrackDto);
RUVO_WIRE_DEFINE(951, RivalryDto);

} // namespace ruvo
