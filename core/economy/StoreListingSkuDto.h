#pragma once

#include "core/common/messages/SignedDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One listing of the store, the unit a player buys: what it costs (Debit; its first line is the
// price, in real money or an in-game commodity), what it grants (Credit), how often one customer
// may buy it, and the listings that stand for it (its regular-price form when it is a sale, the
// listing shown in its place when it cannot be shown, a further linked one).
//
// SecondaryListing, ExtraCredit, Signature, PurchaseLimitReset and IsOriginalReplacement are only
// carried: the client keeps them as received and writes them out unchanged, so a cached store
// re-encodes to the same bytes. The Signature is the server's and is never checked here, so
// nothing may rely on a listing being genuine; it is masked in the text form.
//
// Listings nest listings; writing one that contains itself fails with the writer's nesting error,
// and reading stops at the reader's nesting limit. Shared by reference between the catalogue, the
// listing model and the popups. Polymorphic so that a derived display form is refused by this
// record's writer rather than written as a listing.
struct StoreListingSkuDto : SignedDto {
    using ExtraCreditMap = std::map<std::string, std::shared_ptr<InventoryAdjustmentDto>>;

    StoreListingSkuDto() = default;
    StoreListingSkuDto(const StoreListingSkuDto&) = default;
    StoreListingSkuDto& operator=(const StoreListingSkuDto&) = default;
    virtual ~StoreListingSkuDto() = default;

    std::optional<std::string> Name;
    std::optional<std::string> IapSku;
    std::shared_ptr<InventoryAdjustmentDto> Debit;
    std::shared_ptr<InventoryAdjustmentDto> Credit;
    // Absent: no limit.
    std::optional<std::int32_t> PurchaseLimitPerCustomer;
    std::shared_ptr<StoreListingSkuDto> OriginalListing;
    std::shared_ptr<StoreListingSkuDto> FallbackListing;
    // Presentation hints; a key may come without a value, which stays distinct from an empty one.
    std::optional<std::map<std::string, std::optional<std::string>>> DisplayDetails;
    std::shared_ptr<StoreListingSkuDto> SecondaryListing;
    // A new listing holds an empty map (not none), also when read without field 10.
    std::optional<ExtraCreditMap> ExtraCredit = ExtraCreditMap {};
    std::optional<std::string> Signature;
    std::optional<TimeSpan> PurchaseLimitReset;
    bool IsOriginalReplacement = false;

    // True when the listing has a per-customer limit, whatever its value (0 included).
    bool HasPerCustomerPurchaseLimit() const { return PurchaseLimitPerCustomer.has_value(); }

    // "[StoreListingSkuDto Name={name} IapSku={sku} Signature={***}]": the names that tell
    // listings apart, with the signature masked.
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = StoreListingSkuDto;
        return Fields(Field(1, &S::Name), Field(2, &S::IapSku), Field(3, &S::Debit), Field(4, &S::Credit),
            Field(5, &S::PurchaseLimitPerCustomer), Field(6, &S::OriginalListing), Field(7, &S::FallbackListing),
            Field(8, &S::DisplayDetails), Field(9, &S::SecondaryListing), Field(10, &S::ExtraCredit),
            Field(11, &S::Signature), Field(12, &S::PurchaseLimitReset), Field(13, &S::IsOriginalReplacement));
    }
};
RUVO_WIRE_DECLARE(136, StoreListingSkuDto);
RUVO_WIRE_DECLARE(1282, KeyValuePair<std::string, std::shared_ptr<InventoryAdjustmentDto>>);

} // namespace ruvo
