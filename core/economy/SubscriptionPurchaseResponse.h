#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/SubscriptionPurchaseDetails.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The reply of a subscription purchase: the purchase reply's fields, then the billing state of each
// subscription by its id. A message of its own, with its own writer; read as a PurchaseResponse
// its map is skipped, and a PurchaseResponse read as this leaves the map null.
struct SubscriptionPurchaseResponse : PurchaseResponse {
    std::optional<std::map<std::string, std::shared_ptr<SubscriptionPurchaseDetails>>> SubscriptionDetails;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(PurchaseResponse::WireFields(), Field(101, &SubscriptionPurchaseResponse::SubscriptionDetails));
    }
};
RUVO_WIRE_DECLARE(141, SubscriptionPurchaseResponse);
RUVO_WIRE_DECLARE(142, Response<SubscriptionPurchaseResponse>);
RUVO_WIRE_DECLARE(1283, KeyValuePair<std::string, std::shared_ptr<SubscriptionPurchaseDetails>>);

} // namespace ruvo
