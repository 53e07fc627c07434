#include "core/games/PlayerDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(736, PlayerDto);

} // namespace ruvo
