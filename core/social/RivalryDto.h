#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One node of a rivalry track: one game against the rival and its reward.
struct RivalryTrackDto {
    bool Completed = false;
    std::shared_ptr<LineItemAdjustmentDto> Reward;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RivalryTrackDto;
        return Fields(Field(1, &R::Completed), Field(2, &R::Reward));
    }
};
RUVO_WIRE_DECLARE(959, RivalryTrackDto);

// The rivalry of two players: its level, the track of the current level and the bonus for completing it.
// The badge progress (field 5) and the start date (field 7) are not carried yet; a reader skips them.
struct RivalryDto {
    std::int32_t RivalUserId = 0;
    std::int32_t Level = 0;
    std::optional<std::vector<RivalryTrackDto>> Track;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> CompletionBonus;
    std::int32_t WinStreak = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RivalryDto;
        return Fields(Field(1, &R::RivalUserId), Field(2, &R::Level), Field(3, &R::Track),
            Field(4, &R::CompletionBonus), Field(6, &R::WinStreak));
    }
};
RUVO_WIRE_DECLARE(951, RivalryDto);

// The completed nodes of the rivalry's track; 0 without a track.
std::int32_t CompletedGamesInTrack(const RivalryDto& rivalry);

} // namespace ruvo
