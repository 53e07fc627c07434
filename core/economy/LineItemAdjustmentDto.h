#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One change or grant of one commodity: the key and the signed amount added (or removed).
struct LineItemAdjustmentDto {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::vector<std::string>> Tags;
    std::optional<std::map<std::string, std::string>> Metadata;

    friend bool operator==(const LineItemAdjustmentDto&, const LineItemAdjustmentDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &LineItemAdjustmentDto::CommodityKey), Field(2, &LineItemAdjustmentDto::Quantity),
            Field(3, &LineItemAdjustmentDto::Tags), Field(4, &LineItemAdjustmentDto::Metadata));
    }
};
RUVO_WIRE_DECLARE(120, LineItemAdjustmentDto);

} // namespace ruvo
