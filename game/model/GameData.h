#pragma once

#include "core/games/GameDto.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GameOutcome.h"
#include "core/games/GameStatus.h"
#include "core/games/GameType.h"
#include "core/games/LastRollDto.h"
#include "core/games/PvEGameStatus.h"
#include "core/games/StartContext.h"
#include "core/wire/DateTime.h"
#include "core/wire/TimeSpan.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameLayout.h"
#include "game/rules/IUpperBonusSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

class IRulesService;

// Tests on a game-mode record's objective; each is false for a missing game or objective. Type ids
// compare exactly (case-sensitive).
namespace GameDtoV2Extension {
bool IsObjectiveGame(const GameDtoV2* game);
bool IsSolitaireScoreObjectiveGame(const GameDtoV2* game);
bool IsSolitaireStacksObjectiveGame(const GameDtoV2* game);
bool IsSolitaireCategoryObjectiveGame(const GameDtoV2* game);
bool IsStarsScoreObjectiveGame(const GameDtoV2* game);
bool IsStarsCombosObjectiveGame(const GameDtoV2* game);
bool IsStarsCategoryObjectiveGame(const GameDtoV2* game);
bool IsBingoScoreObjectiveGame(const GameDtoV2* game);
bool IsScoreObjectiveGame(const GameDtoV2* game);
bool IsBingoObjectiveGame(const GameDtoV2* game);
bool IsStarsObjectiveGame(const GameDtoV2* game);
bool IsSolitaireObjectiveGame(const GameDtoV2* game);
bool IsCategoryObjectiveGame(const GameDtoV2* game);
bool HasPendingGame(const GameDtoV2* game);
} // namespace GameDtoV2Extension

// The in-memory model of one game of any kind, through which the gameboard, the screens, the turn
// submitters and the event modes read identity, players, outcome, kind flags and presentation
// switches; nothing reads the wire records past it. A model answers from the record it wraps and
// never fails for a missing record or part (none, 0, false, the empty text, Unknown). A newer record
// replaces the old one whole (UpdateGameData); the model never merges records. Main thread only.
//
// It is also the upper-bonus source of the game-mode rules: a two-column layout's left-column rule.
class GameData : public IUpperBonusSource {
public:
    ~GameData() override = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    static ruvo::GameOutcome PvEGameStatusToGameOutcome(PvEGameStatus status);
    static ruvo::GameStatus PvEGameStatusToGameStatus(PvEGameStatus status);

    // The game-mode record; null in head-to-head models.
    const std::shared_ptr<GameDtoV2>& Game() const { return _game; }
    void SetGame(std::shared_ptr<GameDtoV2> game) { _game = std::move(game); }
    // Null when the record's layout is unsupported (or, for head-to-head, the default layout is missing).
    const std::shared_ptr<ruvo::GameLayout>& GameLayout() const { return _gameLayout; }
    void SetGameLayout(std::shared_ptr<ruvo::GameLayout> layout) { _gameLayout = std::move(layout); }

    // Plain values that their owners set.
    std::optional<std::int32_t> WinningPlayerId;
    bool ShowFreshStartPrompt = false;
    std::optional<std::string> VanityGameboardCommodityKey;
    bool IsSoloGame = false;

    virtual std::optional<std::string> GameId() const = 0;
    virtual std::int32_t CurrentPlayerId() const = 0;
    virtual ruvo::GameType GameType() const = 0;
    virtual std::optional<DateTime> LastMoveDate() const = 0;
    virtual std::shared_ptr<ClientPlayerData> Player1() const = 0;
    virtual std::shared_ptr<ClientPlayerData> Player2() const = 0;
    virtual bool ShouldAlwaysShowInventory() const = 0;
    // The player whose user id is the logged-in user's (Debug line and null when neither is); the
    // other one (warning and null when both are). With nobody logged in no player is the device's.
    virtual std::shared_ptr<ClientPlayerData> DevicePlayer() const;
    virtual std::shared_ptr<ClientPlayerData> OpponentPlayer() const;
    virtual bool HasSoloWinConditionScore() const = 0;
    virtual ruvo::GameOutcome GameOutcome() const = 0;
    virtual ruvo::GameStatus GameStatus() const = 0;
    virtual bool IsAccepted() const { return _isAccepted; }
    virtual void SetIsAccepted(bool accepted) { _isAccepted = accepted; }
    virtual ruvo::StartContext StartContext() const { return StartContext::Unknown; }
    virtual std::shared_ptr<LastRollDto> LastRoll() const { return nullptr; }
    virtual DateTime CreatedDate() const { return DateTime {}; }
    virtual std::optional<std::int32_t> TurnTimeLimitMinutes() const { return std::nullopt; }
    virtual bool IsGiftingGame() const { return false; }
    virtual std::optional<std::int32_t> FreshStartCost() const { return std::nullopt; }
    virtual std::optional<std::string> FreshStartCostKey() const { return std::nullopt; }
    virtual std::optional<std::string> PvpWageringTier() const { return std::nullopt; }
    virtual bool IsPhantom() const { return false; }
    virtual bool IsTrackingEnabled() const { return false; }
    virtual std::optional<std::string> TrackingGameId() const { return GameId(); }
    // A newer record of the game, taken whole.
    virtual void UpdateGameData(std::shared_ptr<GameDto> /*game*/) { }
    virtual void UpdateGameData(std::shared_ptr<ruvo::GameDtoV2> /*game*/) { }
    // Whether a five of a kind earns the device player the bonus: every five-of-a-kind cell of the
    // board holds a score of at least 1 (without its bonus); always without rules, layout or such cells.
    virtual bool DevicePlayerQualifiesForQuintaraBonus(const IRulesService* rulesService) const;
    virtual bool QualifyForBonusWithSingleQuintara() const { return false; }
    virtual bool CanHaveQuintaraBonusOnQuintaraCell() const { return false; }
    virtual bool InterstitialsDrivenByGamePlay() const { return false; }
    virtual bool ShouldAlwaysShowHamburgerMenu() const { return false; }
    virtual bool ShouldShowLoadingSplashScreen() const { return false; }
    virtual bool ShouldAlwaysShowLoadingSplashScreen() const { return false; }
    virtual bool ShouldShowVanityGameboard() const { return true; }
    virtual bool ShouldDisableMenuButtonWhenCantSubmitTurn() const { return false; }
    virtual bool DisableGameboardBonusRollStore() const { return false; }
    virtual bool ShouldSkipAdInLastTurn() const { return false; }
    virtual bool IsWeeklyChallengeCompatible() const { return true; }
    virtual bool UsesScoreSheet() const { return false; }
    virtual bool IsPVE() const { return HasSoloWinConditionScore(); }
    virtual bool IsUsingPuzzle() const { return false; }

    bool IsGameOver() const;
    bool ShouldShowTurnIndicator() const;
    bool IsBingo() const { return GameType() == GameType::Bingo; }
    bool IsSolitaire() const { return GameType() == GameType::Solitaire; }
    bool IsStars() const { return GameType() == GameType::Stars; }
    bool IsTimedJackpot() const { return GameType() == GameType::Survivor; }
    bool IsHarvest() const { return GameType() == GameType::Harvest; }
    bool IsTwoColumn() const { return _gameLayout && _gameLayout->IsTwoColumnLayout(); }
    bool IsFeast() const { return _gameLayout && _gameLayout->IsFeastLayout(); }
    bool IsObjectiveGame() const { return GameDtoV2Extension::IsObjectiveGame(_game.get()); }
    bool IsSolitaireScoreObjectiveGame() const
    {
        return GameDtoV2Extension::IsSolitaireScoreObjectiveGame(_game.get());
    }
    bool IsSolitaireStacksObjectiveGame() const
    {
        return GameDtoV2Extension::IsSolitaireStacksObjectiveGame(_game.get());
    }
    bool IsSolitaireCategoryObjectiveGame() const
    {
        return GameDtoV2Extension::IsSolitaireCategoryObjectiveGame(_game.get());
    }
    bool IsStarsScoreObjectiveGame() const { return GameDtoV2Extension::IsStarsScoreObjectiveGame(_game.get()); }
    bool IsBingoScoreObjectiveGame() const { return GameDtoV2Extension::IsBingoScoreObjectiveGame(_game.get()); }
    bool IsScoreObjectiveGame() const { return GameDtoV2Extension::IsScoreObjectiveGame(_game.get()); }
    bool IsStarsCombosObjectiveGame() const { return GameDtoV2Extension::IsStarsCombosObjectiveGame(_game.get()); }
    bool IsStarsCategoryObjectiveGames() const { return GameDtoV2Extension::IsStarsCategoryObjectiveGame(_game.get()); }
    // The loading scene of the board, or none.
    std::optional<std::string> LoadScene() const;
    // For logs only.
    std::string ToString() const;

    std::optional<int> LeftColumnBonusThreshhold() const override;
    std::optional<int> LeftColumnBonusPoints() const override;

protected:
    GameData() = default;
    // Stores the record. A constructor's virtual call would not reach a subclass, so each subclass
    // that builds from the record applies its own update in its constructor.
    explicit GameData(std::shared_ptr<GameDtoV2> game)
        : _game(std::move(game))
    { }

private:
    std::shared_ptr<GameDtoV2> _game;
    std::shared_ptr<ruvo::GameLayout> _gameLayout;
    bool _isAccepted = false;
};

// Games not carried by a game-mode record (head-to-head, pass-and-play, showdown, feast).
class NonReusableGameModesGameData : public GameData {
public:
    virtual std::string EventId() const { return std::string(); }

protected:
    using GameData::GameData;
};

// A game of two head-to-head players, each over one player record of the game, on the default
// two-column layout. A missing default layout leaves the game without a layout (the classic board
// needs none) rather than failing the game.
class DefaultGameData : public NonReusableGameModesGameData {
public:
    std::shared_ptr<ClientPlayerData> Player1() const override { return _player1; }
    std::shared_ptr<ClientPlayerData> Player2() const override { return _player2; }

protected:
    explicit DefaultGameData(const GameDto* game);
    // A newer record's players replace the old ones.
    void SetPlayers(const GameDto* game);

private:
    std::shared_ptr<ClientPlayerData> _player1;
    std::shared_ptr<ClientPlayerData> _player2;
};

// The entry terms that a game-night quest's entry popup shows before a game starts; the quest card
// fills them.
struct GameEntryData {
    bool HasPendingGame = false;
    bool HasFreeEntry = false;
    std::int32_t FreeEntriesAvailable = 0;
    std::string EntryCommodity;
    std::int32_t EntryCost = 0;
    DateTime EntryCutoffTime;
    std::optional<TimeSpan> NextFreePlay;
};

} // namespace ruvo
