/*
 * Supplies the definition behind the header's declaration of SolitaireDrawStatusDto, under key
 * 769.
 */
#include "core/games/SolitaireDrawStatusDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(769, SolitaireDrawStatusDto);

} // namespace ruvo
