#pragma once

// The replies of the showdown tower game routes. The game itself (field 1 of a game state) is not
// carried yet; the tower status after the call is.

#include "core/common/messages/Response.h"
#include "core/competitive/Towers.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

struct GameStateModel {
    std::shared_ptr<TowerStatusModel> TowerStatus;
    std::int32_t GlobalBonusRollCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(2, &GameStateModel::TowerStatus), Field(3, &GameStateModel::GlobalBonusRollCount));
    }
};
RUVO_WIRE_KEY(809, GameStateModel);

// The same wire form as its base.
struct GameResponse : GameStateModel {
    static constexpr auto WireFields() { return GameStateModel::WireFields(); }
};
RUVO_WIRE_KEY(807, GameResponse);
RUVO_WIRE_KEY(808, Response<GameResponse>);

struct MutateGameResponse : GameResponse {
    std::optional<std::vector<std::shared_ptr<AchievementWithProgress>>> CompletedAchievements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(GameResponse::WireFields(), Field(401, &MutateGameResponse::CompletedAchievements));
    }
};
RUVO_WIRE_KEY(816, MutateGameResponse);
RUVO_WIRE_KEY(817, Response<MutateGameResponse>);

// The game states the turn went through (the second is the game after the turn, the last holds the
// tower status after it). The granted rewards (fields 2, 3, 5, 6) are not carried yet.
struct PlayTurnResponse {
    std::optional<std::vector<std::shared_ptr<GameStateModel>>> States;
    std::optional<std::vector<std::shared_ptr<AchievementWithProgress>>> CompletedAchievements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PlayTurnResponse::States), Field(4, &PlayTurnResponse::CompletedAchievements));
    }
};
RUVO_WIRE_KEY(820, PlayTurnResponse);
RUVO_WIRE_KEY(821, Response<PlayTurnResponse>);

} // namespace ruvo
