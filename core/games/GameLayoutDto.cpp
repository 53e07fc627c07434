/*
 * Defines the layout record's wire support under the header's number 753.
 */
#include "core/games/GameLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(753, GameLayoutDto);

} // namespace ruvo
