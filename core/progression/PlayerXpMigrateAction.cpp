/*
 * Defines the migration action as kind field 100003.
 */
#include "core/progression/PlayerXpMigrateAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(4, 100003, PlayerXpMigrateAction);

} // namespace ruvo
