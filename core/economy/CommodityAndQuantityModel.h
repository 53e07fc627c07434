#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A commodity and an amount: the entry cost and rewards of the ranked-play records.
struct CommodityAndQuantityModel {
    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    std::int32_t Quantity = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityAndQuantityModel;
        return Fields(Field(1, &C::CommodityKey), Field(2, &C::CategoryKey), Field(3, &C::Quantity));
    }
};
RUVO_WIRE_DECLARE(864, CommodityAndQuantityModel);

} // namespace ruvo
