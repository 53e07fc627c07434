#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A sale that runs for a time: when it starts, how many seconds it lasts and what it says.
struct TimeLimitedSaleModel {
    DateTime StartTime;
    std::int32_t DurationSeconds = 0;
    std::optional<std::string> SaleMessage;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TimeLimitedSaleModel::StartTime), Field(2, &TimeLimitedSaleModel::DurationSeconds),
            Field(3, &TimeLimitedSaleModel::SaleMessage));
    }
};
RUVO_WIRE_DECLARE(171, TimeLimitedSaleModel);

} // namespace ruvo
