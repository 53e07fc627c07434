/*
 * Defines wire record 172, under the number its header declares.
 */
#include "core/economy/UserSaleAssignment.h"

namespace ruvo {

RUVO_WIRE_DEFINE(172, UserSaleAssignment);

} // namespace ruvo
