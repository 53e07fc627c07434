#include "core/common/messages/users/GameCenterUpdateRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(331, GameCenterUpdateRequest);

} // namespace ruvo
