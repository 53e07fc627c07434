/*
 * Defines the wire support of UserBehaviorDto under number 304, as declared.
 */
#include "core/common/messages/users/UserBehaviorDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(304, UserBehaviorDto);

} // namespace ruvo
