/*
 * Holds the wire definition matching the status record's header declaration.
 */
#include "core/games/HarvestStatusDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(765, HarvestStatusDto);

} // namespace ruvo
