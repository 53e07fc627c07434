/*
 * Gives the per-player do-over status its wire definition.
 */
#include "core/games/DoOverStatusModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(642, DoOverStatusModel);

} // namespace ruvo
