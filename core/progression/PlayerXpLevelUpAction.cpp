/*
 * Defines the level-up action as kind field 100002.
 */
#include "core/progression/PlayerXpLevelUpAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(3, 100002, PlayerXpLevelUpAction);

} // namespace ruvo
