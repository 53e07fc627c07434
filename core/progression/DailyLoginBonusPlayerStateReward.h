#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

// One day of the daily login bonus: a quantity per item key, the cost of continuing at this day and
// when it was claimed (absent while unclaimed).
struct DailyLoginBonusPlayerStateReward {
    std::optional<std::map<std::string, std::int32_t>> Items;
    std::int32_t CostToContinue = 0;
    std::optional<DateTime> ClaimedAt;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DailyLoginBonusPlayerStateReward;
        return Fields(Field(1, &R::Items), Field(2, &R::CostToContinue), Field(3, &R::ClaimedAt));
    }
};
RUVO_WIRE_DECLARE(499, DailyLoginBonusPlayerStateReward);

} // namespace ruvo
