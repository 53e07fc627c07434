#pragma once

#include "game/model/GameData.h"
#include "game/model/GamePlayerBaseDtoClient.h"

#include <memory>
#include <string>

namespace ruvo {

// The game data of every event and mode board, over a game-mode record: the device player is always
// the record's player and it is always the device player's turn; the opponent, when the record has
// one, is a board the server supplies; a solo game gets a default opponent that shows the target
// score. Each update rebuilds the layout and both players from the new record.
class ReusableGameModesGameData : public GameData {
public:
    std::optional<std::string> GameId() const override;
    std::int32_t CurrentPlayerId() const override;
    std::optional<DateTime> LastMoveDate() const override;
    std::shared_ptr<ClientPlayerData> Player1() const override { return _player1; }
    std::shared_ptr<ClientPlayerData> Player2() const override { return _player2; }
    std::shared_ptr<ClientPlayerData> DevicePlayer() const override { return _player1; }
    std::shared_ptr<ClientPlayerData> OpponentPlayer() const override { return _player2; }
    bool HasSoloWinConditionScore() const override;
    ruvo::GameOutcome GameOutcome() const override;
    // 0 without a record.
    ruvo::GameStatus GameStatus() const override;
    bool IsTrackingEnabled() const override;
    // Stores the record; a null record leaves the players as they were.
    void UpdateGameData(std::shared_ptr<ruvo::GameDtoV2> game) override;
    using GameData::UpdateGameData;
    bool ShouldAlwaysShowHamburgerMenu() const override { return true; }
    virtual const std::shared_ptr<ruvo::GameDtoV2>& GameDtoV2() const { return Game(); }

    const std::shared_ptr<GamePlayerDtoClient>& DevicePlayerGamePlayerDtoClient() const { return _player1; }
    const std::shared_ptr<GamePlayerBaseDtoClient>& OpponentPlayerGamePlayerBaseDtoClient() const { return _player2; }
    bool HasOverriddenOpponentDisplayName() const { return !_overriddenOpponentDisplayName.empty(); }
    // The event mode's title for the opponent; kept across updates and applied again to a real
    // opponent (a solo game's default opponent shows its own name again after an update).
    void OverrideOpponentDisplayName(const std::string& name);
    void OverrideOpponentAvatarFromAssetBundle(
        const std::string& dlcKey, const std::string& assetName, AssetBundleLoadStrategy loadStrategy);
    // Every cell of the device player's board has been played.
    bool HasDeviceUserSubmittedLastTurn() const;
    // The same, false without a device player or its state: the boards' bonus-roll store rule.
    bool DeviceStateHasSubmittedLastTurn() const;
    int TurnCount() const;
    // The points of the first board entry for the cell; 0 without one.
    int GameCellScore(int cellId) const;
    bool IsGameCellScored(int cellId) const { return GameCellScore(cellId) > 0; }

protected:
    explicit ReusableGameModesGameData(std::shared_ptr<ruvo::GameDtoV2> game);

private:
    std::shared_ptr<GamePlayerDtoClient> _player1;
    std::shared_ptr<GamePlayerBaseDtoClient> _player2;
    std::string _overriddenOpponentDisplayName;
};

// The game data of the two-column boards (and the base of the puzzle and harvest boards).
class DefaultReusableGameModesGameData : public ReusableGameModesGameData {
public:
    // isPVE: played against the house (the gameboard passes true for two-column and puzzle boards).
    DefaultReusableGameModesGameData(std::shared_ptr<ruvo::GameDtoV2> game, bool isPVE);

    ruvo::GameType GameType() const override { return GameType::Columns; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool InterstitialsDrivenByGamePlay() const override { return false; }
    bool ShouldShowVanityGameboard() const override { return true; }
    bool ShouldDisableMenuButtonWhenCantSubmitTurn() const override { return true; }
    bool DisableGameboardBonusRollStore() const override;
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldSkipAdInLastTurn() const override { return true; }
    bool IsWeeklyChallengeCompatible() const override { return false; }
    bool IsPVE() const override { return ReusableGameModesGameData::IsPVE() || _isPVE; }

private:
    bool _isPVE;
};

// The opponent of a solo game: no record; it shows the target score as "Prize Score".
class ReusableGameModesDefaultPlayerBaseDtoClient final : public GamePlayerBaseDtoClient {
public:
    explicit ReusableGameModesDefaultPlayerBaseDtoClient(std::shared_ptr<ruvo::GameDtoV2> game);

    // What PreferredName shows; "Player" until the event mode names the opponent.
    std::string CustomPreferredName;

    std::int32_t UserId() const override { return -1; }
    std::optional<std::string> Name() const override;
    std::string DisplayName() const override;
    // The game's solo win score; 0 without one.
    std::int32_t Score() const override;
    std::string PreferredName() const override { return CustomPreferredName; }
    std::shared_ptr<GameStateBase> GetGameStateBase() const override { return nullptr; }
    std::int64_t LeftColumnScore(const IRulesService* /*rules*/, bool /*includeQuintaraBonus*/) const override
    {
        return 0;
    }
    std::int64_t GetPointsByCellId(int /*cellId*/, const GameLayout* /*layout*/, const IRulesService* /*rules*/,
        bool /*includeQuintaraBonus*/) const override
    {
        return 0;
    }
    bool HasScoreInCell(int /*cellId*/, const GameLayout* /*layout*/) const override { return false; }

private:
    std::shared_ptr<ruvo::GameDtoV2> _game;
};

// The opponent that the family-feast game shows when its record has none: "Family Feast" with the
// built-in feast picture and frame.
class DefaultFamilyFeastPlayerBaseDtoClient final : public GamePlayerBaseDtoClient {
public:
    explicit DefaultFamilyFeastPlayerBaseDtoClient(std::shared_ptr<ruvo::GameDtoV2> game);

    std::int32_t UserId() const override { return -1; }
    std::optional<std::string> Name() const override;
    std::string DisplayName() const override;
    std::string PreferredName() const override;
    std::int32_t Score() const override;
    std::shared_ptr<GameStateBase> GetGameStateBase() const override { return nullptr; }
    std::int64_t LeftColumnScore(const IRulesService* /*rules*/, bool /*includeQuintaraBonus*/) const override
    {
        return 0;
    }
    std::int64_t GetPointsByCellId(int /*cellId*/, const GameLayout* /*layout*/, const IRulesService* /*rules*/,
        bool /*includeQuintaraBonus*/) const override
    {
        return 0;
    }
    bool HasScoreInCell(int /*cellId*/, const GameLayout* /*layout*/) const override { return false; }
    bool OverrideWithStaticProfileAvatarSprite() const override { return true; }
    bool OverrideWithStaticVanityFrame() const override { return true; }

private:
    std::shared_ptr<ruvo::GameDtoV2> _game;
};

} // namespace ruvo
