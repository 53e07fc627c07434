/*
 * Defines the wire registrations of UserPicture and of the response that wraps it.
 */
#include "core/social/UserPicture.h"

namespace ruvo {

RUVO_WIRE_DEFINE(346, UserPicture);
RUVO_WIRE_DEFINE(347, Response<UserPicture>);

} // namespace ruvo
