#include "core/common/messages/users/AutoLoginResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(62, AutoLoginResponse);
RUVO_WIRE_DEFINE(63, Response<AutoLoginResponse>);

} // namespace ruvo
