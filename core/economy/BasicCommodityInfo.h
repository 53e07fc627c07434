/*
 * Describes a commodity in ten wire fields and serves as a base class for richer records. Only the
 * id and the consumable flag always have a value; the other members can be absent, which is
 * distinct from 0 or an empty text.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The short summary of a commodity that every inventory line extends. Polymorphic so that its
// writer can refuse a derived record.
class BasicCommodityInfo {
public:
    // Has to be spelled out, since declaring a copy constructor suppresses the implicit default
    // one.
    BasicCommodityInfo() = default;
    BasicCommodityInfo(const BasicCommodityInfo&) = default;
    BasicCommodityInfo& operator=(const BasicCommodityInfo&) = default;
    // Makes the class polymorphic and lets a derived record be deleted through a base pointer.
    // Copying a derived record into a plain BasicCommodityInfo still drops the derived part.
    virtual ~BasicCommodityInfo() = default;

    std::int32_t CommodityId = 0;
    std::optional<std::string> CommodityName;
    std::optional<std::string> CommodityMappedType;
    std::optional<std::int32_t> CommodityMappedValue;
    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    bool IsConsumable = false;
    std::optional<std::int32_t> Cap;
    std::optional<std::int32_t> RechargeAmount;
    std::optional<TimeSpan> RechargeTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using B = BasicCommodityInfo;
        return Fields(Field(1, &B::CommodityId), Field(2, &B::CommodityName), Field(3, &B::CommodityMappedType),
            Field(4, &B::CommodityMappedValue), Field(5, &B::CommodityKey), Field(6, &B::CategoryKey),
            Field(7, &B::IsConsumable), Field(8, &B::Cap), Field(9, &B::RechargeAmount), Field(10, &B::RechargeTime));
    }
};
RUVO_WIRE_DECLARE(144, BasicCommodityInfo);

} // namespace ruvo
