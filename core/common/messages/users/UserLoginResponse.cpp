/*
 * Defines the wire support of the login reply and its response.
 */
#include "core/common/messages/users/UserLoginResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(70, UserLoginResponse);
RUVO_WIRE_DEFINE(71, Response<UserLoginResponse>);

} // namespace ruvo
