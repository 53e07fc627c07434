/*
 * Supplies the out-of-line wire definitions for the four cell records.
 */
#include "core/games/GameCellDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(750, GameCellDto);
RUVO_WIRE_DEFINE(759, GridGameCellDto);
RUVO_WIRE_DEFINE(770, SolitaireGameCellDto);
RUVO_WIRE_DEFINE(773, StarsGameCellDto);

} // namespace ruvo
