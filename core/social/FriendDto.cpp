#include "core/social/FriendDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(327, FriendDto);

} // namespace ruvo
