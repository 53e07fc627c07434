/*
 * Defines the store purchase action's wire support as a nested subtype.
 */
#include "core/economy/InternalPurchaseAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(5, 100001, InternalPurchaseAction);

} // namespace ruvo
