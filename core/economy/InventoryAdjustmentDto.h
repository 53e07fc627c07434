#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/PartialAdjustmentDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A set of inventory changes applied together; every part is absent on construction.
struct InventoryAdjustmentDto {
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Adjustments;
    // Commodity key to the ids of the commodity instances the change created.
    std::optional<std::map<std::string, std::optional<std::vector<std::string>>>> CommodityInstanceIds;
    std::optional<std::vector<std::shared_ptr<PartialAdjustmentDto>>> PartialAdjustments;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &InventoryAdjustmentDto::Adjustments),
            Field(2, &InventoryAdjustmentDto::CommodityInstanceIds),
            Field(3, &InventoryAdjustmentDto::PartialAdjustments));
    }
};
RUVO_WIRE_DECLARE(112, InventoryAdjustmentDto);
// The entry of CommodityInstanceIds: a commodity key and its ids, field 2 once per id.
RUVO_WIRE_DECLARE(1276, KeyValuePair<std::string, std::optional<std::vector<std::string>>>);

} // namespace ruvo
