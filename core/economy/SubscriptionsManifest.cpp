/*
 * Defines the wire records of the catalogue, its envelope and its map's entry.
 */
#include "core/economy/SubscriptionsManifest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(372, SubscriptionsManifest);
RUVO_WIRE_DEFINE(373, Response<SubscriptionsManifest>);
RUVO_WIRE_DEFINE(1290, KeyValuePair<std::string, std::shared_ptr<SubscriptionDto>>);

} // namespace ruvo
