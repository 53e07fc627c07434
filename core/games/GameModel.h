#pragma once

#include "core/competitive/TowerPositionModel.h"
#include "core/economy/EquippedVanityItemsModel.h"
#include "core/games/DoOverStatusModel.h"
#include "core/games/PvEGameStatus.h"
#include "core/games/RollCategory.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The records of a showdown tower game as the server sends them. The client only reads them; the
// game changes only on the server.

// One scored roll: the category (unchecked on the wire), its points and the five die values.
struct TurnModel {
    RollCategory Category = RollCategory::Ones;
    std::int32_t Points = 0;
    std::optional<std::vector<std::int32_t>> Ruvo;

    TurnModel() = default;
    // Copies category, points and dice from any scored-roll record that offers them.
    template<class Scored>
    requires requires(const Scored& scored)
    {
        {
            scored.Category
            } -> std::convertible_to<RollCategory>;
        {
            scored.Points
            } -> std::convertible_to<std::int32_t>;
        scored.Ruvo;
    }
    explicit TurnModel(const Scored& scored)
        : Category(scored.Category)
        , Points(scored.Points)
        , Ruvo(scored.Ruvo)
    { }

    std::int32_t CategoryOrdinal() const { return ToInt(Category); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TurnModel::Category), Field(2, &TurnModel::Points), Field(3, &TurnModel::Ruvo));
    }
};
RUVO_WIRE_DECLARE(837, TurnModel);

// One player's score grid, indexed by category number; copied unchanged into the classic score sheet.
struct ClientGameStateModel {
    std::optional<std::vector<std::int32_t>> GameBoard;
    bool GameOver = false;
    std::int32_t TurnCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClientGameStateModel::GameBoard), Field(2, &ClientGameStateModel::GameOver),
            Field(3, &ClientGameStateModel::TurnCount));
    }
};
RUVO_WIRE_DECLARE(789, ClientGameStateModel);

// A player of a showdown tower game: the master, and the base of the challenger (so a field declared
// as a player accepts only a plain one; that is why the type is polymorphic).
struct GamePlayerModel {
    GamePlayerModel() = default;
    GamePlayerModel(const GamePlayerModel&) = default;
    GamePlayerModel(GamePlayerModel&&) = default;
    GamePlayerModel& operator=(const GamePlayerModel&) = default;
    GamePlayerModel& operator=(GamePlayerModel&&) = default;
    virtual ~GamePlayerModel() = default;

    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    // Carried, not read.
    std::int32_t ProjectedScore = 0;
    std::shared_ptr<EquippedVanityItemsModel> EquippedVanityItems;
    std::int32_t Score = 0;
    std::shared_ptr<ClientGameStateModel> State;
    std::shared_ptr<TurnModel> LastRoll;
    std::int32_t StateVersion = 0;
    std::shared_ptr<DoOverStatusModel> DoOverStatus;
    std::optional<std::string> EmojiImagePath;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GamePlayerModel;
        return Fields(Field(1, &R::UserId), Field(2, &R::Name), Field(3, &R::DisplayName), Field(4, &R::ProjectedScore),
            Field(5, &R::EquippedVanityItems), Field(6, &R::Score), Field(7, &R::State), Field(8, &R::LastRoll),
            Field(9, &R::StateVersion), Field(10, &R::DoOverStatus), Field(11, &R::EmojiImagePath));
    }
};
RUVO_WIRE_DECLARE(806, GamePlayerModel);

// The challenger, the player of this device: the master's fields plus its dice queue and bonus rolls.
struct GameChallengerModel : GamePlayerModel {
    std::optional<std::vector<std::int32_t>> RolledDazu;
    std::int32_t GameBonusRollCount = 0;
    // Carried, not read.
    std::int32_t BonusRollsUsed = 0;
    std::int32_t BonusRollsSpent = 0;
    std::int32_t RewindsUsed = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameChallengerModel;
        return Fields(GamePlayerModel::WireFields(), Field(201, &R::RolledDazu), Field(202, &R::GameBonusRollCount),
            Field(203, &R::BonusRollsUsed), Field(204, &R::BonusRollsSpent), Field(205, &R::RewindsUsed));
    }
};
RUVO_WIRE_DECLARE(804, GameChallengerModel);

// One showdown tower game: Player1 is always the device's challenger, Player2 the master. The status
// travels twice: checked under 4 and as a plain number under 5 (StatusOrdinal), so a number stored
// through field 5 is only refused when the record is written again.
struct GameModel {
    std::optional<std::string> Id;
    std::int32_t CurrentPlayerId = 0;
    std::optional<std::int32_t> WinningPlayerId;
    PvEGameStatus Status = PvEGameStatus::NotStarted;
    std::shared_ptr<GameChallengerModel> Player1;
    std::shared_ptr<GamePlayerModel> Player2;
    std::optional<DateTime> LastMoveDate;
    std::optional<DateTime> GameOverDate;
    std::optional<DateTime> Expiration;
    // The price of a fresh start before the game is lost.
    std::optional<std::int32_t> RewindCost;
    std::optional<std::string> RewindCostKey;
    bool ShowRewindPrompt = false;
    // Carried, not read; each must be a plain position.
    std::shared_ptr<TowerPositionModel> CurrentPosition;
    std::shared_ptr<TowerPositionModel> WinPosition;
    std::shared_ptr<TowerPositionModel> LossPosition;
    std::shared_ptr<TurnModel> LastRoll;

    std::int32_t StatusOrdinal() const { return static_cast<std::int32_t>(Status); }
    void SetStatusOrdinal(std::int32_t value) { Status = static_cast<PvEGameStatus>(value); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameModel;
        return Fields(Field(1, &R::Id), Field(2, &R::CurrentPlayerId), Field(3, &R::WinningPlayerId),
            Field(4, &R::Status), Property(5, &R::StatusOrdinal, &R::SetStatusOrdinal), Field(6, &R::Player1),
            Field(7, &R::Player2), Field(8, &R::LastMoveDate), Field(9, &R::GameOverDate), Field(10, &R::Expiration),
            Field(11, &R::RewindCost), Field(12, &R::RewindCostKey), Field(13, &R::ShowRewindPrompt),
            Field(14, &R::CurrentPosition), Field(15, &R::WinPosition), Field(16, &R::LossPosition),
            Field(17, &R::LastRoll));
    }
};
RUVO_WIRE_DECLARE(805, GameModel);

// A game with the tower around it: the player's tower status after the call. The reply forms derive
// from it, so a field declared as a state holds only a plain one (that is why the type is polymorphic).
struct GameStateModel {
    GameStateModel() = default;
    GameStateModel(const GameStateModel&) = default;
    GameStateModel(GameStateModel&&) = default;
    GameStateModel& operator=(const GameStateModel&) = default;
    GameStateModel& operator=(GameStateModel&&) = default;
    virtual ~GameStateModel() = default;

    std::shared_ptr<GameModel> Game;
    std::shared_ptr<TowerStatusModel> TowerStatus;
    // Carried, not read.
    std::int32_t GlobalBonusRollCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameStateModel::Game), Field(2, &GameStateModel::TowerStatus),
            Field(3, &GameStateModel::GlobalBonusRollCount));
    }
};
RUVO_WIRE_DECLARE(809, GameStateModel);

// The reply form of a game state; the same wire form.
struct GameResponse : GameStateModel {
    static constexpr auto WireFields() { return GameStateModel::WireFields(); }
};
RUVO_WIRE_DECLARE(807, GameResponse);

} // namespace ruvo
