#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A line item that the server granted, with the ids of the commodity instances the grant created.
// A message of its own (inherited fields 1 to 4, its own from 101); nothing is set on construction.
struct GrantedLineItemAdjustmentDto : LineItemAdjustmentDto {
    std::optional<std::vector<std::string>> CommodityInstanceIds;

    friend bool operator==(const GrantedLineItemAdjustmentDto&, const GrantedLineItemAdjustmentDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            LineItemAdjustmentDto::WireFields(), Field(101, &GrantedLineItemAdjustmentDto::CommodityInstanceIds));
    }
};
RUVO_WIRE_DECLARE(111, GrantedLineItemAdjustmentDto);

} // namespace ruvo
