/*
 * Declares a compact progress record that names its achievement by id instead of carrying the
 * definition.
 */
#pragma once

#include "core/progression/AchievementWithProgress.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The player's progress on one achievement, by the achievement's id.
struct AchievementProgressDto {
    std::int32_t Id = 0;
    std::int64_t MetricProgress = 0;
    AchievementStatus Status = AchievementStatus::Incomplete;
    std::optional<DateTime> ValidTo;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = AchievementProgressDto;
        // The progress values sit at 2 to 4 here, whereas AchievementWithProgress has them at 101
        // to 103.
        return Fields(Field(1, &P::Id), Field(2, &P::MetricProgress), Field(3, &P::Status), Field(4, &P::ValidTo));
    }
};
RUVO_WIRE_DECLARE(40, AchievementProgressDto);

} // namespace ruvo
