/*
 * Gives each layout declared in the header its matching wire definition.
 */
#include "core/games/GridGameLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(760, GridGameLayoutDto);
RUVO_WIRE_DEFINE(771, SolitaireGameLayoutDto);
RUVO_WIRE_DEFINE(774, StarsGameLayoutDto);

} // namespace ruvo
