#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One node of a rivalry track: one game against the rival, with its reward.
struct RivalryTrackDto {
    bool Completed = false;
    std::shared_ptr<LineItemAdjustmentDto> Reward;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RivalryTrackDto::Completed), Field(2, &RivalryTrackDto::Reward));
    }
};
RUVO_WIRE_DECLARE(959, RivalryTrackDto);

// The rivalry of two players: its level (the rival rank), the track of the current level and the win streak. The
// completion bonus, badges and start date (fields 4, 5 and 7) are not read yet: a reply's copies are skipped.
struct RivalryDto {
    std::int32_t RivalUserId = 0;
    std::int32_t Level = 0;
    std::optional<std::vector<std::shared_ptr<RivalryTrackDto>>> Track;
    std::int32_t WinStreak = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &RivalryDto::RivalUserId), Field(2, &RivalryDto::Level), Field(3, &RivalryDto::Track),
            Field(6, &RivalryDto::WinStreak));
    }
};
RUVO_WIRE_DECLARE(951, RivalryDto);

// The completed nodes of the rivalry's track; 0 without a track.
int CompletedGamesInTrack(const RivalryDto& rivalry);

} // namespace ruvo
