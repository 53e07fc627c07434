/*
 * Defines the wire side of the objective record under number 754.
 */
#include "core/games/GameObjectiveDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(754, GameObjectiveDto);

} // namespace ruvo
