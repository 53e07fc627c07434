#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/games/EndGameRewardSummaryDto.h"
#include "core/games/PvPEndGameRewardDto.h"
#include "core/live_events/MazeCurrencyEndGameRewardDto.h"
#include "core/social/GiftingGameEndGameRewardDto.h"
#include "core/social/RivalryEndGameRewardDto.h"
#include "core/wire/Record.h"

#include <array>
#include <memory>

namespace ruvo {

// The rewards actually granted at the end of a game, one entry per kind of reward, and their summary.
struct EndGameRewardsDto {
    std::shared_ptr<PvPEndGameRewardDto> PvPRewards;
    std::shared_ptr<GiftingGameEndGameRewardDto> GiftingGameRewards;
    std::shared_ptr<RivalryEndGameRewardDto> RivalryRewards;
    std::shared_ptr<MazeCurrencyEndGameRewardDto> MazeCurrencyRewards;
    std::shared_ptr<EndGameRewardSummaryDto> Summary;

    // The four kinds in the order PvP, gifting, rivalry, maze currency; absent ones are null places.
    // The summary is not among them.
    std::array<std::shared_ptr<BaseEndGameRewardDto>, 4> AllRewards() const
    {
        return {PvPRewards, GiftingGameRewards, RivalryRewards, MazeCurrencyRewards};
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = EndGameRewardsDto;
        return Fields(Field(1, &R::PvPRewards), Field(2, &R::GiftingGameRewards), Field(3, &R::RivalryRewards),
            Field(4, &R::MazeCurrencyRewards), Field(100, &R::Summary));
    }
};
RUVO_WIRE_DECLARE(723, EndGameRewardsDto);

} // namespace ruvo
