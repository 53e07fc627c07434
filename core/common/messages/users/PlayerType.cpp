/*
 * Defines the wire support of PlayerType under number 335, as declared.
 */
#include "core/common/messages/users/PlayerType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(335, PlayerType);

} // namespace ruvo
