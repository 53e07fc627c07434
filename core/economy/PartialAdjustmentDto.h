#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A change that the server applied only in part: the amount asked for and the amount applied.
struct PartialAdjustmentDto {
    std::optional<std::string> CommodityKey;
    std::int32_t OriginalQuantity = 0;
    std::int32_t ActualQuantity = 0;

    friend bool operator==(const PartialAdjustmentDto&, const PartialAdjustmentDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PartialAdjustmentDto::CommodityKey), Field(2, &PartialAdjustmentDto::OriginalQuantity),
            Field(3, &PartialAdjustmentDto::ActualQuantity));
    }
};
RUVO_WIRE_DECLARE(121, PartialAdjustmentDto);

} // namespace ruvo
