#pragma once

#include "core/economy/CommodityItemType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One priced entry of the commodity catalogue: what is sold and how many, at which exact price in
// which denomination, with its banner, sale and purchase-limit data. Nothing is set on
// construction. Field numbers 25 and 29 are not used.
struct CommodityInfoDto {
    std::optional<std::int32_t> MappedValue;
    std::optional<std::string> MappedType;
    std::int32_t PriceCategoryId = 0;
    std::int32_t CommodityPriceId = 0;
    std::int32_t CommodityId = 0;
    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    std::int32_t CommodityCategoryId = 0;
    std::optional<std::string> CommodityCategoryName;
    std::optional<std::string> Name;
    std::int32_t Quantity = 0;
    std::int32_t SortOrder = 0;
    std::int32_t DenominationCommodityId = 0;
    std::optional<std::string> DenominationCommodityName;
    std::optional<std::string> DenominationCommodityKey;
    std::optional<std::string> DenominationCommodityCategoryKey;
    Decimal Price;
    // The phone store's product id.
    std::optional<std::string> IAPSku;
    std::optional<std::int32_t> ABVariantId;
    std::optional<std::int32_t> BannerType;
    std::optional<std::string> BannerText;
    bool IsOnSale = false;
    std::optional<std::string> Subtitle;
    CommodityItemType ItemType = CommodityItemType::Inventory;
    std::optional<std::int32_t> Cap;
    std::optional<std::int32_t> RechargeAmount;
    std::optional<TimeSpan> RechargeTime;
    bool IsConsumable = false;
    std::optional<std::int32_t> MaxPurchasesPerUser;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityInfoDto;
        return Fields(Field(1, &C::MappedValue), Field(2, &C::MappedType), Field(3, &C::PriceCategoryId),
            Field(4, &C::CommodityPriceId), Field(5, &C::CommodityId), Field(6, &C::CommodityKey),
            Field(7, &C::CategoryKey), Field(8, &C::CommodityCategoryId), Field(9, &C::CommodityCategoryName),
            Field(10, &C::Name), Field(11, &C::Quantity), Field(12, &C::SortOrder),
            Field(13, &C::DenominationCommodityId), Field(14, &C::DenominationCommodityName),
            Field(15, &C::DenominationCommodityKey), Field(16, &C::DenominationCommodityCategoryKey),
            Field(17, &C::Price), Field(18, &C::IAPSku), Field(19, &C::ABVariantId), Field(20, &C::BannerType),
            Field(21, &C::BannerText), Field(22, &C::IsOnSale), Field(23, &C::Subtitle), Field(24, &C::ItemType),
            Field(26, &C::Cap), Field(27, &C::RechargeAmount), Field(28, &C::RechargeTime), Field(30, &C::IsConsumable),
            Field(31, &C::MaxPurchasesPerUser));
    }
};
RUVO_WIRE_DECLARE(151, CommodityInfoDto);

using CommodityInfoList = std::optional<std::vector<std::shared_ptr<CommodityInfoDto>>>;
// The entry of the offers by price category: the category id (written always, also 0) and its
// list; an entry without a list adds its key with none.
RUVO_WIRE_DECLARE(1284, KeyValuePair<std::int32_t, CommodityInfoList>);

} // namespace ruvo
