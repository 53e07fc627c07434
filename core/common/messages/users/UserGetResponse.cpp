#include "core/common/messages/users/UserGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(343, UserGetResponse);
RUVO_WIRE_DEFINE(344, Response<UserGetResponse>);

} // namespace ruvo
