/*
 * Defines the profile-change reply under 350 and its Response envelope under 351.
 */
#include "core/common/messages/users/UserUpdateResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(350, UserUpdateResponse);
RUVO_WIRE_DEFINE(351, Response<UserUpdateResponse>);

} // namespace ruvo
