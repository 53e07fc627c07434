/*
 * Defines the objective type's wire form under its declared number, 703.
 */
#include "core/games/GameObjectiveTypeDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(703, GameObjectiveTypeDto);

} // namespace ruvo
