/*
 * Defines the wire record of V3UserGetResponse under number 345.
 */
#include "core/common/messages/users/V3UserGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(345, V3UserGetResponse);

} // namespace ruvo
