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

// One listing of the store: what it costs (Debit), what it grants (Credit), its limits and the
// listings that replace it. Strings and records are written only when present.
struct StoreListingSkuDto : SignedDto {
    std::optional<std::string> Name;
    std::optional<std::string> IapSku;
    std::shared_ptr<InventoryAdjustmentDto> Debit;
    std::shared_ptr<InventoryAdjustmentDto> Credit;
    std::optional<std::int32_t> PurchaseLimitPerCustomer;
    std::shared_ptr<StoreListingSkuDto> OriginalListing;
    std::shared_ptr<StoreListingSkuDto> FallbackListing;
    std::optional<std::map<std::string, std::string>> DisplayDetails;
    std::shared_ptr<StoreListingSkuDto> SecondaryListing;
    std::optional<std::map<std::string, std::shared_ptr<InventoryAdjustmentDto>>> ExtraCredit;
    std::optional<std::string> Signature;
    std::optional<TimeSpan> PurchaseLimitReset;
    bool IsOriginalReplacement = false;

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

} // namespace ruvo
