#pragma once

#include "core/economy/BasicCommodityInfo.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// One owned commodity with its catalogue data: the commodity summary and the owned amount.
class InventoryInfo : public BasicCommodityInfo {
public:
    std::int32_t Quantity = 0;
    std::optional<DateTime> RechargeStartTime;
    std::optional<DateTime> ModifiedDate;
    std::optional<DateTime> CreationDate;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(BasicCommodityInfo::WireFields(), Field(101, &InventoryInfo::Quantity),
            Field(102, &InventoryInfo::RechargeStartTime), Field(103, &InventoryInfo::ModifiedDate),
            Field(104, &InventoryInfo::CreationDate));
    }
};
RUVO_WIRE_DECLARE(161, InventoryInfo);

} // namespace ruvo
