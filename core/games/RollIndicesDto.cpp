/*
 * Defines the wire entry of one roll stored as queue positions.
 */
#include "core/games/RollIndicesDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(767, RollIndicesDto);

} // namespace ruvo
