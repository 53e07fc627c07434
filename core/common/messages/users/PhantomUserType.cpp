/*
 * Defines the wire support of PhantomUserType under number 254, as declared.
 */
#include "core/common/messages/users/PhantomUserType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(254, PhantomUserType);

} // namespace ruvo
