/*
 * Defines the wire support for granted line items under the declared number.
 */
#include "core/economy/GrantedLineItemAdjustmentDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(111, GrantedLineItemAdjustmentDto);

} // namespace ruvo
