/*
 * Supplies the wire definition that pairs with the header's declaration 755.
 */
#include "core/games/GameObjectiveStatusDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(755, GameObjectiveStatusDto);

} // namespace ruvo
