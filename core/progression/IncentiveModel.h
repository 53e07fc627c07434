#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A reward promised for an action (on game replies, suggested players and invitable friends); the
// screens show the first incentive's quantity and commodity icon. Its fields have the numbers of a
// reward's first three.
struct IncentiveModel {
    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    std::int32_t Quantity = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &IncentiveModel::CommodityKey), Field(2, &IncentiveModel::CategoryKey),
            Field(3, &IncentiveModel::Quantity));
    }
};
RUVO_WIRE_DECLARE(158, IncentiveModel);

} // namespace ruvo
