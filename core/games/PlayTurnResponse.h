#pragma once

#include "core/common/messages/Response.h"
#include "core/games/GameModel.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The replies of the showdown tower actions. Lists that the reader may leave untouched read as empty.

using AchievementList = std::vector<std::shared_ptr<AchievementWithProgress>>;
using GrantedRewardList = std::vector<std::shared_ptr<GrantedRewardDto>>;

// No client code expects it.
struct FinalizeGameResponse : GameResponse {
    static constexpr auto WireFields() { return GameResponse::WireFields(); }
};
RUVO_WIRE_DECLARE(801, FinalizeGameResponse);
RUVO_WIRE_DECLARE(802, Response<FinalizeGameResponse>);

// The reply of pay-ahead, rewind, reset, resurrect and do-over: the new state and, carried, the
// achievements completed (its one own field is 401).
struct MutateGameResponse : GameResponse {
    AchievementList CompletedAchievements;

    static constexpr auto WireFields()
    {
        return wire::Fields(GameResponse::WireFields(), wire::Field(401, &MutateGameResponse::CompletedAchievements));
    }
};
RUVO_WIRE_DECLARE(816, MutateGameResponse);
RUVO_WIRE_DECLARE(817, Response<MutateGameResponse>);

// The reply of a played showdown turn: the states (the second entry's game is the game after the turn,
// the last entry's tower status the status after it), the rewards and achievements.
struct PlayTurnResponse {
    // Unset until read.
    std::optional<std::vector<std::shared_ptr<GameStateModel>>> States;
    GrantedRewardList RewardsGranted;
    GrantedRewardList TierRewardsGranted;
    AchievementList CompletedAchievements;
    GrantedRewardList TowerRewardsGranted;
    // Empty when new, but may be set to unset.
    std::optional<GrantedRewardList> BonusGoalRewardsGranted = GrantedRewardList {};

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayTurnResponse;
        return Fields(Field(1, &R::States), Field(2, &R::RewardsGranted), Field(3, &R::TierRewardsGranted),
            Field(4, &R::CompletedAchievements), Field(5, &R::TowerRewardsGranted),
            Field(6, &R::BonusGoalRewardsGranted));
    }
};
RUVO_WIRE_DECLARE(820, PlayTurnResponse);
RUVO_WIRE_DECLARE(821, Response<PlayTurnResponse>);
RUVO_WIRE_DECLARE(808, Response<GameResponse>);

} // namespace ruvo
