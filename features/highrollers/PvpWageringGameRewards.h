#pragma once

// The wager rewards a finished High Rollers game pays the device player: the tier's winner rewards for a win (or
// the opponent's forfeit), its loser rewards for a loss (or the player's own forfeit), its tie rewards otherwise,
// always without diamonds (the screens show those elsewhere). Main thread.

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/GameDto.h"

#include <vector>

namespace ruvo::ui {

struct PvpWageringGameRewards {
    PvpWageringGameRewards() = delete;

    // Empty without a tier, without the wagering service or for a tier it does not know.
    static std::vector<LineItemAdjustmentDto> GetPvPWageringCurrentPlayerGameOverRewards(const GameDto& game);
};

} // namespace ruvo::ui
