#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The statistic of one key of a player's category statistics against a rival.
struct RollCategoryStat {
    std::int64_t TimesPlayed = 0;
    // Carried, not read by the client.
    std::int64_t TotalPoints = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RollCategoryStat::TimesPlayed), Field(2, &RollCategoryStat::TotalPoints));
    }
};
RUVO_WIRE_DECLARE(913, RollCategoryStat);

} // namespace ruvo
