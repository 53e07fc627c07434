/*
 * Supplies the out-of-line wire definition for the record declared under number 751.
 */
#include "core/games/GameCellStateDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(751, GameCellStateDto);

} // namespace ruvo
