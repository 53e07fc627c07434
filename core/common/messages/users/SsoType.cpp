/*
 * Defines the wire support of SsoType and of its two map entry types.
 */
#include "core/common/messages/users/SsoType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(67, SsoType);
RUVO_WIRE_DEFINE(1272, KeyValuePair<SsoType, DateTime>);
RUVO_WIRE_DEFINE(1273, KeyValuePair<SsoType, std::optional<std::string>>);

} // namespace ruvo
