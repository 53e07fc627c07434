#include "core/social/PresenceDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(449, PresenceDto);

} // namespace ruvo
