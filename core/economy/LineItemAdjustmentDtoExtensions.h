#pragma once

#include "core/economy/LineItemAdjustmentDto.h"

#include <memory>

namespace ruvo::LineItemAdjustmentDtoExtensions {

// A new line item with the same key and quantity, for records that copy the line items they hold;
// tags and metadata are not copied. Of none gives none.
inline std::shared_ptr<LineItemAdjustmentDto> Clone(const std::shared_ptr<const LineItemAdjustmentDto>& dto)
{
    if (!dto)
        return nullptr;
    auto copy = std::make_shared<LineItemAdjustmentDto>();
    copy->CommodityKey = dto->CommodityKey;
    copy->Quantity = dto->Quantity;
    return copy;
}

} // namespace ruvo::LineItemAdjustmentDtoExtensions
