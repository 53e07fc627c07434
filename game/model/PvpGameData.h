#pragma once

#include "core/games/GameDto.h"
#include "game/model/GameData.h"
#include "game/model/PlayerDtoClientPlayerData.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

namespace GameDtoExtension {
// No player resigned.
inline constexpr std::int32_t NoPLayerResigned = -1;
// A resigning player is named (absent and -1 mean nobody resigned). False for a null game.
bool IsResignedGame(const GameDto* game);
} // namespace GameDtoExtension

// The head-to-head game on the gameboard, over the server's game record on the default two-column
// layout. Every update takes the new record whole and builds new player objects, so references to
// the previous players go stale. Without a record every answer is its fallback.
class PvpGameData : public DefaultGameData {
public:
    explicit PvpGameData(std::shared_ptr<GameDto> game);

    const std::shared_ptr<GameDto>& GameDtoRecord() const { return _gameDto; }

    std::optional<std::string> GameId() const override;
    std::int32_t CurrentPlayerId() const override;
    ruvo::GameType GameType() const override { return GetGameDtoGameType(); }
    std::optional<DateTime> LastMoveDate() const override;
    // By the logged-in user's id, as in every game, over the players that have a record: a record
    // without players has neither.
    std::shared_ptr<ClientPlayerData> DevicePlayer() const override;
    std::shared_ptr<ClientPlayerData> OpponentPlayer() const override;
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool HasSoloWinConditionScore() const override { return GameType() == GameType::TreeClimb; }
    ruvo::GameOutcome GameOutcome() const override;
    ruvo::GameStatus GameStatus() const override;
    bool IsAccepted() const override;
    void SetIsAccepted(bool accepted) override { _isAccepted = accepted; }
    ruvo::StartContext StartContext() const override;
    std::shared_ptr<LastRollDto> LastRoll() const override;
    DateTime CreatedDate() const override;
    std::optional<std::int32_t> TurnTimeLimitMinutes() const override;
    bool IsGiftingGame() const override;
    std::optional<std::string> PvpWageringTier() const override;
    bool IsPhantom() const override;
    void UpdateGameData(std::shared_ptr<GameDto> game) override { DefaultUpdateGameData(std::move(game)); }
    using GameData::UpdateGameData;
    bool ShouldAlwaysShowHamburgerMenu() const override { return false; }
    bool ShouldShowVanityGameboard() const override { return true; }
    bool IsPVE() const override { return GameData::IsPVE() || GameType() == GameType::Local; }
    std::string EventId() const override;

    // The two players, typed; the device player and the opponent when they are head-to-head players.
    std::shared_ptr<PlayerDtoClientPlayerData> Player1PlayerDtoClientPlayerData() const;
    std::shared_ptr<PlayerDtoClientPlayerData> Player2PlayerDtoClientPlayerData() const;
    std::shared_ptr<PlayerDtoClientPlayerData> DevicePlayerDtoClientPlayerData() const;
    std::shared_ptr<PlayerDtoClientPlayerData> OpponentPlayerDtoClientPlayerData() const;

    ruvo::GameType GetGameDtoGameType() const;

protected:
    // Stores the record and, when there is one, rebuilds both players from it; a null record keeps
    // the players as they were.
    void DefaultUpdateGameData(std::shared_ptr<GameDto> game);

private:
    void SetVanityGameboardCommodityKey();

    std::shared_ptr<GameDto> _gameDto;
    bool _isAccepted = false;
};

// A pass-and-play game on this device: the device player is whoever's turn it is. The local turn
// submitter reads and advances the record between the two players' turns.
class PassAndPlayGameData : public PvpGameData {
public:
    explicit PassAndPlayGameData(std::shared_ptr<ruvo::GameDto> game);

    // The record that the local turn submitter advances; an update replaces it too.
    const std::shared_ptr<ruvo::GameDto>& GameDto() const { return _passAndPlayGameDto; }
    void SetGameDto(std::shared_ptr<ruvo::GameDto> game) { _passAndPlayGameDto = std::move(game); }

    // Player1 when it has the turn, else Player2; none for a player without a record.
    std::shared_ptr<ClientPlayerData> DevicePlayer() const override;
    // The other one of the two.
    std::shared_ptr<ClientPlayerData> OpponentPlayer() const override;
    void UpdateGameData(std::shared_ptr<ruvo::GameDto> game) override;
    using GameData::UpdateGameData;

private:
    bool Player1HasTurn() const;

    std::shared_ptr<ruvo::GameDto> _passAndPlayGameDto;
};

// A local pass-and-play game played on the dynamic gameboard.
class LocalGameModeGameData final : public PassAndPlayGameData {
public:
    using PassAndPlayGameData::PassAndPlayGameData;
};

} // namespace ruvo
