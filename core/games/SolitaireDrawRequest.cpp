/*
 * Defines the wire record SolitaireDrawRequest under key 768, matching its header's declaration.
 */
#include "core/games/SolitaireDrawRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(768, SolitaireDrawRequest);

} // namespace ruvo
