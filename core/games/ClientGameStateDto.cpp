/*
 * Places the wire definition that matches the header's declaration of record 746.
 */
#include "core/games/ClientGameStateDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(746, ClientGameStateDto);

} // namespace ruvo
