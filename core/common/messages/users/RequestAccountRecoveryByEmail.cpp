/*
 * Defines the wire support of the e-mail recovery request under number 556.
 */
#include "core/common/messages/users/RequestAccountRecoveryByEmail.h"

namespace ruvo {

RUVO_WIRE_DEFINE(556, RequestAccountRecoveryByEmail);

} // namespace ruvo
