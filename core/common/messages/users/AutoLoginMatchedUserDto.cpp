#include "core/common/messages/users/AutoLoginMatchedUserDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(61, AutoLoginMatchedUserDto);

} // namespace ruvo
