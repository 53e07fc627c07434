#pragma once

#include "core/common/ObfuscatedInt32.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// A change that the server applied only in part: the amount asked for and the amount applied, both
// held scrambled in memory (reads and the wire see the plain amounts). Nothing is set on construction.
struct PartialAdjustmentDto {
    std::optional<std::string> CommodityKey;
    ObfuscatedInt32 OriginalQuantity;
    ObfuscatedInt32 ActualQuantity;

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
