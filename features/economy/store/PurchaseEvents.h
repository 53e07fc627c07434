#pragma once

// The domain events of purchasing: a real-money payment succeeded or failed at the phone's store
// (PurchaseAttemptedEvent), a purchase of any kind was credited by the server (PurchaseCreditedEvent), a real-money
// purchase failed or was cancelled (PurchaseFailedEvent).

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/StoreListingSkuDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct PurchaseAttemptedEvent {
    PurchaseAttemptedEvent() = default;
    // Takes the listing's ids, amounts and sale mark, and the context and store type; without a listing none of
    // them.
    PurchaseAttemptedEvent(const std::shared_ptr<StoreListingSkuDto>& listing, std::optional<std::string> context,
        std::optional<std::string> storeType);

    bool Success = false;
    // Empty on success; the store's failure reason, lower-cased, otherwise.
    std::optional<std::string> Error;
    // The listing's first debit quantity, unscaled; 0 without a debit line item.
    std::int32_t AmountLocal = 0;
    std::int32_t AmountUs = 0;
    std::optional<std::string> LocalCurrencyType;
    bool IsOnSale = false;
    std::optional<std::string> StoreSku;
    std::optional<std::string> GameSku;
    std::optional<std::string> Context;
    std::optional<std::string> StoreType;
    std::optional<std::string> StorefrontName;

    std::string ToString() const;
};

struct PurchaseCreditedEvent {
    // Real money: the first debit quantity times 100; 0 for in-game and free purchases.
    std::int32_t PriceInCents = 0;
    std::optional<std::string> StorefrontName;
    std::optional<std::string> Context;
    std::optional<std::string> StoreType;
    std::optional<std::string> ProductId;
    // The listing's name, the key of the purchase counts.
    std::optional<std::string> StoreSkuId;
    std::shared_ptr<InventoryAdjustmentDto> Adjustments;
    // Real money only (a family bundle's gift pool line item); none for in-game and free purchases.
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> SystemCommodities;

    // A new list: the adjustments' line items, then the system commodities.
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> GetCombinedCommoditiesList() const;
};

struct PurchaseFailedEvent {
    explicit PurchaseFailedEvent(std::shared_ptr<StoreListingSkuDto> listing = nullptr)
        : Listing(std::move(listing))
    { }
    std::shared_ptr<StoreListingSkuDto> Listing;
};

} // namespace ruvo::ui
