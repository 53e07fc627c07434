/*
 * Declares the wire form of the subscription catalogue: the record itself, its response envelope
 * and the entry type of its map.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/SubscriptionDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The catalogue of subscription products by id, with its version.
struct SubscriptionsManifest {
    std::optional<std::map<std::string, std::shared_ptr<SubscriptionDto>>> Subscriptions;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &SubscriptionsManifest::Subscriptions), Field(2, &SubscriptionsManifest::Version));
    }
};
RUVO_WIRE_DECLARE(372, SubscriptionsManifest);
RUVO_WIRE_DECLARE(373, Response<SubscriptionsManifest>);
// Each product travels as one entry message, with the id as field 1 and the product as field 2.
RUVO_WIRE_DECLARE(1290, KeyValuePair<std::string, std::shared_ptr<SubscriptionDto>>);

} // namespace ruvo
