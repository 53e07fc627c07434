#include "core/common/messages/users/GetLoadTestUsersResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(65, GetLoadTestUsersResponse);
RUVO_WIRE_DEFINE(66, Response<GetLoadTestUsersResponse>);

} // namespace ruvo
