#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One subscription's billing state after a purchase. The three dates are always written (the
// minimum date-time when unset); the introductory flag and the renewal level only when known.
struct SubscriptionPurchaseDetails {
    DateTime OriginalSubscriptionDate;
    DateTime BillingStartDate;
    DateTime BillingEndDate;
    std::optional<std::string> PlatformTransactionId;
    bool IsFreeTrial = false;
    std::optional<bool> IsIntroductoryPeriod;
    std::optional<std::int32_t> RenewalLevel;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = SubscriptionPurchaseDetails;
        return Fields(Field(1, &S::OriginalSubscriptionDate), Field(2, &S::BillingStartDate),
            Field(3, &S::BillingEndDate), Field(4, &S::PlatformTransactionId), Field(5, &S::IsFreeTrial),
            Field(6, &S::IsIntroductoryPeriod), Field(7, &S::RenewalLevel));
    }
};
RUVO_WIRE_DECLARE(140, SubscriptionPurchaseDetails);

} // namespace ruvo
