#pragma once

#include "core/economy/PurchaseRequest.h"
#include "core/wire/Record.h"

#include <optional>

namespace ruvo {

// A purchase of a subscription: the purchase request's fields, then whether it renews by itself
// and, when known, whether it is a trial and whether it restores an earlier subscription (each
// written only when set, false included). A message of its own, with its own writer.
struct SubscriptionPurchaseRequest : PurchaseRequest {
    bool AutoRenewal = false;
    std::optional<bool> IsTrial;
    std::optional<bool> IsRestore;

    // The purchase request's text with "AutoRenewal=... IsTrial=... IsRestore=..." added (an unset
    // flag as empty text); receipt and signature masked.
    std::string ToString() const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = SubscriptionPurchaseRequest;
        return Fields(PurchaseRequest::WireFields(), Field(101, &S::AutoRenewal), Field(102, &S::IsTrial),
            Field(103, &S::IsRestore));
    }
};
RUVO_WIRE_DECLARE(139, SubscriptionPurchaseRequest);

} // namespace ruvo
