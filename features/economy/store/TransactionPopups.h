#pragma once

// The payloads of the purchase result popups that a failed or cancelled real-money purchase asks for (PopupEvent of
// type TransactionFailedPopup or TransactionCancelledPopup). The popups read them in SetData; the failed-transaction
// popup may buy the listing again with its context and store type.

#include "platform/sdk/InAppPurchasing.h"
#include "ui/framework/popups/PopupEvents.h"

#include <memory>
#include <string>

namespace ruvo {
struct StoreListingSkuDto;
} // namespace ruvo

namespace ruvo::ui {

struct TransactionFailedPopupDto : PopupDtoBase {
    sdk::PurchaseFailureReason PurchaseFailureReason = sdk::PurchaseFailureReason::Unknown;
    // None when the purchase was refused before a listing was under way.
    std::shared_ptr<StoreListingSkuDto> ListingPurchaseToReattempt;
    std::string ContextToReattempt;
    std::string StoreTypeToReattempt;
};

struct TransactionCancelledPopupDto : PopupDtoBase { };

} // namespace ruvo::ui
