/*
 * Defines the wire record that Prerequisites-style nesting places in field 100004.
 */
#include "core/progression/PlayerXpDebugGrantAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(2, 100004, PlayerXpDebugGrantAction);

} // namespace ruvo
