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

// A set of inventory changes applied together; every part is absent on construction. Each line
// item is exactly a LineItemAdjustmentDto (a granted one fails the write; read, its own fields are
// skipped).
struct InventoryAdjustmentDto {
    using InstanceIds = std::optional<std::vector<std::string>>;

    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Adjustments;
    // Commodity key to the ids of the commodity instances the change created.
    std::optional<std::map<std::string, InstanceIds>> CommodityInstanceIds;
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
// The entry of CommodityInstanceIds (and of any map from a string to a list of strings): every
// occurrence of field 2 appends to one list.
RUVO_WIRE_DECLARE(1276, KeyValuePair<std::string, InventoryAdjustmentDto::InstanceIds>);

} // namespace ruvo
