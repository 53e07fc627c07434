#pragma once

// StoreListing: the display form of a store listing, the wire listing plus what the store screens show and sort
// by. Built once from a wire listing (sharing its credit, debit, display details and linked listings by
// reference); the store screen then numbers it and assigns its store type, percent bonus and best-value mark.
// The cost per bonus roll (price per unit of the first credited commodity) is worked out at construction for
// listings paid in real money and is absent otherwise, and also when the listing credits nothing of its first
// commodity, so that no unbounded cost reaches the percent bonus.
//
// StoreListingComparer tells list bindings whether a listing is still the same item after a refresh; the
// localized price it compares comes from the real-money purchase manager through LocalizedPrice.
// StoreListingExtensions answers which scratcher kinds a listing credits. Main thread.

#include "core/economy/CommodityItemType.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/StoreListingSkuDto.h"
#include "platform/engine/Seams.h"
#include "platform/engine/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct VuroDurirozazOzo;
} // namespace ruvo

namespace ruvo::ui {

class StoreListing : public StoreListingSkuDto {
public:
    StoreListing() = default;
    explicit StoreListing(const StoreListingSkuDto& dto);

    float PercentBonus = 0;
    std::int32_t OrdinalIndex = 0;
    bool IsBestValue = false;
    bool IsFamilyListing = false;
    // "main" or "popup".
    std::optional<std::string> StoreType;

    std::optional<float> CostPerBonusRoll() const { return _costPerBonusRoll; }
    // The manifest's definitions of the first debit and first credit line items' commodities; none without the
    // line item, the manifest or the key in it.
    std::shared_ptr<VuroDurirozazOzo> FirstDebitCommodity() const;
    std::shared_ptr<VuroDurirozazOzo> FirstCreditCommodity() const;
    // The amount shown: 1 without credit, 0 while the manifest is not loaded, the sum of the scratcher line items
    // when the first credit is a scratcher, else the first credit's quantity.
    std::int32_t Quantity() const;
    // The "ShowOnPopUp" display detail read as a boolean; false without it or for any other text.
    bool IsVisibleInPopupStore() const;
    std::string ToString() const;

private:
    std::optional<float> _costPerBonusRoll;
};

class StoreListingComparer {
public:
    // The price text of a listing as the phone's store gives it; bound by the real-money purchase manager.
    static inline engine::Hook<std::optional<std::string>(const StoreListingSkuDto& listing)> LocalizedPrice {
        "StoreListingComparer::LocalizedPrice"};

    // A null pointer is absent: two absent listings are equal, one absent and one present are not.
    bool Equals(const StoreListing* x, const StoreListing* y) const;
    // Over bound values: anything but a boxed StoreListing counts as absent.
    bool Equals(const engine::Value& x, const engine::Value& y) const;
    // The hash of the product id when the value is a listing with one; a listing without one hashes by identity, and
    // every other value (all of which count as absent, and so as equal) alike.
    std::size_t GetHashCode(const engine::Value& value) const;
};

namespace StoreListingExtensions {
bool ContainsREZScratchers(const StoreListing& listing);
bool ContainsSuperScratchers(const StoreListing& listing);
bool ContainsMegaScratchers(const StoreListing& listing);
bool ContainsCommonScratchers(const StoreListing& listing);
bool ContainsCommonScratchersOrNoAds(const StoreListing& listing);
// The first credit line item whose key is a scratcher key, or none.
std::shared_ptr<LineItemAdjustmentDto> GetScratcherAdjustment(const StoreListing& listing);
} // namespace StoreListingExtensions

// Presentation fields of a commodity in the store; plain storage.
struct StoreCommodity {
    std::vector<StoreCommodity> Credits;
    std::optional<std::string> CategoryKey;
    std::optional<std::string> CommodityKey;
    std::int32_t CommodityId = 0;
    std::int32_t CommodityPriceId = 0;
    float SubscriptionLengthDays = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Subtitle;
    std::int32_t Quantity = 0;
    std::int32_t SortOrder = 0;
    std::optional<std::string> DenominationCommodityKey;
    std::int32_t DenominationCommodityId = 0;
    std::optional<std::string> DenominationCommodityCategoryKey;
    std::optional<std::string> DenominationCommodityName;
    float Price = 0;
    std::optional<std::string> IapSku;
    std::int32_t BannerType = 0;
    std::optional<std::string> BannerText;
    bool IsOnSale = false;
    CommodityItemType ItemType {};
    std::optional<std::string> Sku;
    bool IsConsumable = false;
    std::int32_t PriceCategory = 0;
    std::int32_t PriceCategoryId = 0;
    std::int32_t MappedValue = 0;
    std::optional<std::string> MappedType;
    std::optional<std::string> LocalizedPrice;
    std::optional<std::string> OriginalLocalizedPrice;
    std::optional<std::string> Metadata;
    std::int32_t RechargeAmount = 0;
    float RechargeTime = 0;
    std::int32_t Increase = 0;
    std::int32_t Discount = 0;
};

} // namespace ruvo::ui
