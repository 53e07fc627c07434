/*
 * Defines the wire entry of the abstract head-to-head statistics base.
 */
#include "core/games/PvPCustomStatDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(308, PvPCustomStatDto);

} // namespace ruvo
