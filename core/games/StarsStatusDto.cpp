/*
 * Defines StarsStatusDto for the wire under key 776, as declared in its header.
 */
#include "core/games/StarsStatusDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(776, StarsStatusDto);

} // namespace ruvo
