#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The harvest board's fertilizer offer for the device player; a quantity of 0 means free.
struct HarvestStatusDto {
    std::optional<std::string> FertilizerCostCommodityKey;
    std::int32_t FertilizerCostQuantity = 0;
    bool CanUseFertilizer = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = HarvestStatusDto;
        return Fields(Field(1, &R::FertilizerCostCommodityKey), Field(2, &R::FertilizerCostQuantity),
            Field(3, &R::CanUseFertilizer));
    }
};
RUVO_WIRE_DECLARE(765, HarvestStatusDto);

} // namespace ruvo
