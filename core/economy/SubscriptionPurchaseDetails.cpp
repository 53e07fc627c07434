/*
 * Defines wire record 140, under the number its header declares.
 */
#include "core/economy/SubscriptionPurchaseDetails.h"

namespace ruvo {

RUVO_WIRE_DEFINE(140, SubscriptionPurchaseDetails);

} // namespace ruvo
