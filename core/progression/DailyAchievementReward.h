#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The reward of the day's daily goals; carried as received.
struct DailyAchievementReward {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DailyAchievementReward::CommodityKey), Field(2, &DailyAchievementReward::Quantity));
    }
};
RUVO_WIRE_DECLARE(53, DailyAchievementReward);

} // namespace ruvo
