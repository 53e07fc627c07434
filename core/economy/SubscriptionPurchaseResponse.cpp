/*
 * Defines the wire records of the purchase reply, its envelope and its map's entry.
 */
#include "core/economy/SubscriptionPurchaseResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(141, SubscriptionPurchaseResponse);
RUVO_WIRE_DEFINE(142, Response<SubscriptionPurchaseResponse>);
RUVO_WIRE_DEFINE(1283, KeyValuePair<std::string, std::shared_ptr<SubscriptionPurchaseDetails>>);

} // namespace ruvo
