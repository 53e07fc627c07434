#include "core/social/MessageDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(732, MessageDto);

} // namespace ruvo
