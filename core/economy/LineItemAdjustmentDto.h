#pragma once

#include "core/common/ObfuscatedInt32.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One change or grant of one commodity: the key and the signed amount added (or removed), with
// tags and metadata; everywhere also the economy's reward record. Nothing is set on construction.
// Polymorphic so that its writer refuses a derived line item (a granted one) where exactly this
// record is expected.
struct LineItemAdjustmentDto {
    LineItemAdjustmentDto() = default;
    LineItemAdjustmentDto(const LineItemAdjustmentDto&) = default;
    LineItemAdjustmentDto& operator=(const LineItemAdjustmentDto&) = default;
    virtual ~LineItemAdjustmentDto() = default;

    std::optional<std::string> CommodityKey;
    // Held scrambled in memory; reads and the wire see the plain amount.
    ObfuscatedInt32 Quantity;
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
// Integer-keyed entries that other records' maps use: one line item per key (a column's clearing
// price), and a list of line items per key (the rewards of a league position).
RUVO_WIRE_DECLARE(1325, KeyValuePair<std::int32_t, std::shared_ptr<LineItemAdjustmentDto>>);
RUVO_WIRE_DECLARE(1337, KeyValuePair<std::int32_t, std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>>>);

} // namespace ruvo
