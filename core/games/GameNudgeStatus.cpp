/*
 * Holds the wire definition of the nudge record, number 586 as declared.
 */
#include "core/games/GameNudgeStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(586, GameNudgeStatus);

} // namespace ruvo
