/*
 * Defines the wire support of a feature ban and its map entry.
 */
#include "core/common/messages/users/UserBanStatus.h"

namespace ruvo {

RUVO_WIRE_DEFINE(340, UserBanStatus);
RUVO_WIRE_DEFINE(1289, KeyValuePair<std::string, std::shared_ptr<UserBanStatus>>);

} // namespace ruvo
