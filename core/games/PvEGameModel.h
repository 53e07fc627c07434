#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/EquippedVanityItemsModel.h"
#include "core/games/DoOverStatusModel.h"
#include "core/games/GameModel.h"
#include "core/games/PlayTurnResponse.h"
#include "core/games/PvEGameStatus.h"
#include "core/games/Roll.h"
#include "core/games/RollCategory.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The records of a game against a computer opponent without a tower around it. They mirror the
// showdown records field for field where the two agree; the client only carries them.

// A player of a computer-opponent game, and the base of the human player (so a field declared as an
// opponent accepts only a plain one; that is why the type is polymorphic). Field 11 is the picture here.
struct PvEOpponentModel {
    PvEOpponentModel() = default;
    PvEOpponentModel(const PvEOpponentModel&) = default;
    PvEOpponentModel(PvEOpponentModel&&) = default;
    PvEOpponentModel& operator=(const PvEOpponentModel&) = default;
    PvEOpponentModel& operator=(PvEOpponentModel&&) = default;
    virtual ~PvEOpponentModel() = default;

    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::int32_t ProjectedScore = 0;
    std::shared_ptr<EquippedVanityItemsModel> EquippedVanityItems;
    std::int32_t Score = 0;
    std::shared_ptr<ClientGameStateModel> State;
    std::shared_ptr<TurnModel> LastRoll;
    std::int32_t StateVersion = 0;
    std::shared_ptr<DoOverStatusModel> DoOverStatus;
    std::optional<std::string> Picture;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PvEOpponentModel;
        return Fields(Field(1, &R::UserId), Field(2, &R::Name), Field(3, &R::DisplayName), Field(4, &R::ProjectedScore),
            Field(5, &R::EquippedVanityItems), Field(6, &R::Score), Field(7, &R::State), Field(8, &R::LastRoll),
            Field(9, &R::StateVersion), Field(10, &R::DoOverStatus), Field(11, &R::Picture));
    }
};
RUVO_WIRE_DECLARE(850, PvEOpponentModel);

// The human player: the opponent's fields plus the dice queue and bonus rolls.
struct PvEPlayerModel : PvEOpponentModel {
    std::optional<std::vector<std::int32_t>> RolledDazu;
    std::int32_t GameBonusRollCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(PvEOpponentModel::WireFields(), Field(201, &PvEPlayerModel::RolledDazu),
            Field(202, &PvEPlayerModel::GameBonusRollCount));
    }
};
RUVO_WIRE_DECLARE(851, PvEPlayerModel);

// One computer-opponent game; the status travels twice as in the showdown game (checked under 4,
// plain under 5). Fields 11 to 16 do not exist here.
struct PvEGameModel {
    std::optional<std::string> Id;
    std::int32_t CurrentPlayerId = 0;
    std::optional<std::int32_t> WinningPlayerId;
    PvEGameStatus Status = PvEGameStatus::NotStarted;
    std::shared_ptr<PvEPlayerModel> Player;
    std::shared_ptr<PvEOpponentModel> Opponent;
    std::optional<DateTime> LastMoveDate;
    std::optional<DateTime> GameOverDate;
    std::optional<DateTime> Expiration;
    std::shared_ptr<TurnModel> LastRoll;

    std::int32_t StatusOrdinal() const { return static_cast<std::int32_t>(Status); }
    void SetStatusOrdinal(std::int32_t value) { Status = static_cast<PvEGameStatus>(value); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PvEGameModel;
        return Fields(Field(1, &R::Id), Field(2, &R::CurrentPlayerId), Field(3, &R::WinningPlayerId),
            Field(4, &R::Status), Property(5, &R::StatusOrdinal, &R::SetStatusOrdinal), Field(6, &R::Player),
            Field(7, &R::Opponent), Field(8, &R::LastMoveDate), Field(9, &R::GameOverDate), Field(10, &R::Expiration),
            Field(17, &R::LastRoll));
    }
};
RUVO_WIRE_DECLARE(843, PvEGameModel);

// A computer-opponent game with the player's bonus-roll count; the base of the reply forms (so a
// field declared as a state holds only a plain one; that is why the type is polymorphic).
struct PvEGameStateModel {
    PvEGameStateModel() = default;
    PvEGameStateModel(const PvEGameStateModel&) = default;
    PvEGameStateModel(PvEGameStateModel&&) = default;
    PvEGameStateModel& operator=(const PvEGameStateModel&) = default;
    PvEGameStateModel& operator=(PvEGameStateModel&&) = default;
    virtual ~PvEGameStateModel() = default;

    std::shared_ptr<PvEGameModel> Game;
    std::int32_t GlobalBonusRollCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PvEGameStateModel::Game), Field(2, &PvEGameStateModel::GlobalBonusRollCount));
    }
};
RUVO_WIRE_DECLARE(846, PvEGameStateModel);

struct PvEGameResponse : PvEGameStateModel {
    static constexpr auto WireFields() { return PvEGameStateModel::WireFields(); }
};
RUVO_WIRE_DECLARE(844, PvEGameResponse);
RUVO_WIRE_DECLARE(845, Response<PvEGameResponse>);

struct PvEMutateGameResponse : PvEGameResponse {
    AchievementList CompletedAchievements;

    static constexpr auto WireFields()
    {
        return wire::Fields(
            PvEGameResponse::WireFields(), wire::Field(401, &PvEMutateGameResponse::CompletedAchievements));
    }
};
RUVO_WIRE_DECLARE(848, PvEMutateGameResponse);
RUVO_WIRE_DECLARE(849, Response<PvEMutateGameResponse>);

// The reply of a played computer-opponent turn.
struct PvEPlayTurnResponse {
    // Unset until read.
    std::optional<std::vector<std::shared_ptr<PvEGameStateModel>>> States;
    AchievementList CompletedAchievements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PvEPlayTurnResponse::States), Field(2, &PvEPlayTurnResponse::CompletedAchievements));
    }
};
RUVO_WIRE_DECLARE(852, PvEPlayTurnResponse);
RUVO_WIRE_DECLARE(853, Response<PvEPlayTurnResponse>);

// One scored turn of a computer-opponent game. Field 4 is not used: Rolls stays in memory.
struct PvETurnState {
    RollCategory Category = RollCategory::Ones;
    std::int32_t Points = 0;
    std::optional<std::vector<std::int32_t>> Ruvo;
    std::optional<std::vector<std::string>> ActiveBuffIds;
    std::optional<std::string> GameEmoteCommodityKey;
    std::optional<std::vector<std::vector<Roll>>> Rolls;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PvETurnState;
        return Fields(Field(1, &R::Category), Field(2, &R::Points), Field(3, &R::Ruvo), Field(5, &R::ActiveBuffIds),
            Field(6, &R::GameEmoteCommodityKey));
    }
};
RUVO_WIRE_DECLARE(813, PvETurnState);

} // namespace ruvo
