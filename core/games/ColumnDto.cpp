/*
 * Places the wire definitions for the three column records declared in the header.
 */
#include "core/games/ColumnDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(747, ColumnBonusDto);
RUVO_WIRE_DEFINE(748, ColumnDto);
RUVO_WIRE_DEFINE(749, ColumnGameLayoutDto);

} // namespace ruvo
