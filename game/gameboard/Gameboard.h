#pragma once

#include "core/games/RollCategory.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameData.h"
#include "game/model/TurnData.h"
#include "game/rules/GameboardScoring.h"
#include "game/rules/IRollService.h"
#include "game/rules/IRulesService.h"
#include "services/core/DomainEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// The controller of one open game while the device player takes a turn: roll, hold, choose a cell,
// submit. It holds the game, the turn in progress and the rules, dice source and submitter that the
// factory chose; it draws nothing and tells the screens of every change through events on the bus.
// The half-played turn is cached after every roll and hold and restored when the board is built and
// whenever the game data changes. Main thread only.
//
// Abstract: the per-cell scores come from the static (classic sheet) and dynamic (server layout)
// boards.
class Gameboard : public IGameboardScoring {
public:
    enum class QuintaraAnimType : std::int32_t { NoAnim = 0, FirstQuintara = 1, ExtraQuintara = 2 };

    static constexpr int DefaultPendingScoreValue = -1;
    static constexpr int UpperSectionBonusScoreThreshold = 63;
    static constexpr int UpperSectionBonusScore = 35;
    static constexpr int FiveOfAKindBonusScore = 50;
    static constexpr double kThresholdAnimationDelay = 0.75;
    static constexpr int LowerScoreThresholdNeededForAnimation = 20;
    static constexpr int MediumScoreThresholdNeededForAnimation = 30;
    static constexpr int HighScoreThresholdNeededForAnimation = 40;
    // Waiting for the onboarding bot: at most this many downloads, the pause between them doubling from
    // the first to the last value.
    static constexpr int MaxBotPollAttempts = 20;
    static constexpr double FirstBotPollDelaySeconds = 0.5;
    static constexpr double MaxBotPollDelaySeconds = 8.0;
    // The commodity key of the classic dice.
    static constexpr std::string_view ClassicVanityDazuCommodityKey = "Classic.FakeVanityDazu";

    ~Gameboard() override;
    Gameboard(const Gameboard&) = delete;
    Gameboard& operator=(const Gameboard&) = delete;

    virtual void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    // Operations of the screens.
    void Roll();
    void ToggleDieHeld(int index);
    virtual void SelectCellId(std::optional<int> cellId);
    void ClearSelectedRollCategory();
    // True only when the no-score alert was raised. An autoplay mode other than None hands the turn to
    // the submitter's debug submission.
    bool TrySubmitTurn(bool skipContextualPromptsCheck = false, GameAutoplayMode autoplayMode = GameAutoplayMode::None,
        bool playingFakeTurn = false);
    void ForfeitGame();
    void PlayTripleReplay();
    void FreshStartDMSGame();
    void DMSRiskIt();
    void PollFTUEForcedBotPlayGame();
    void ForceDownloadGame();
    void TrackSubmissionAnimationStarted() { _isSubmissionAnimationInProgress = true; }
    void TrackSubmissionAnimationCompleted() { _isSubmissionAnimationInProgress = false; }
    void RollQuintara(int value);
    void RollCustomValues(const std::vector<std::int32_t>& values);
    // Marks the game's messages read and opens the chat with the opponent (nothing more without one).
    void ShowChat();
    // Shows the weekly-challenge overlay held back during the turn, if any, and forgets it.
    void DisplayQueuedWeeklyChallengePopup();
    // Diagnostic lines in the debug log.
    void LogGameStatus() const;
    void LogGameInfo() const;

    // Queries; each answers its fallback without the data it reads.
    const std::shared_ptr<ruvo::GameData>& GameData() const { return _gameData; }
    const std::shared_ptr<ruvo::GameEventData>& GameEventData() const { return _gameEventData; }
    const std::shared_ptr<ITurnSubmitter>& TurnSubmitter() const { return _turnSubmitter; }
    const ruvo::TurnData* TurnData() const { return _turnData.get(); }
    bool HasGameData() const { return _gameData != nullptr; }
    std::string GameId() const;
    std::string EventId() const;
    GameEventType EventType() const;
    ruvo::GameType GameType() const;
    ruvo::StartContext StartContext() const;
    std::int32_t CurrentPlayerId() const;
    std::shared_ptr<ClientPlayerData> DevicePlayer() const;
    std::shared_ptr<ClientPlayerData> OpponentDto() const;
    std::shared_ptr<ClientPlayerData> Player2() const;
    std::string DevicePlayerName() const;
    std::string OpponentPlayerName() const;
    std::int32_t OpponentPlayerId() const;
    std::shared_ptr<GameStateBase> DevicePlayerState() const;
    std::shared_ptr<GameStateBase> OpponentPlayerState() const;
    std::int32_t PlayerScore() const { return TotalDevicePlayerScore(); }
    std::int32_t GetTotalPlayerScore(const ClientPlayerData* player) const { return player ? player->Score() : 0; }
    // Expired without game data.
    ruvo::GameStatus GetGameStatus() const;
    bool IsSearchingForOpponent() const;
    bool IsLastDMSOpponentTurn() const;
    // The device player's last cell is taken: it is being submitted, or the board is full.
    bool HasDeviceUserSubmittedLastTurn() const;
    bool LevelUpOverlayShownThisTurn() const { return _levelUpOverlayShownOnTurn == TurnCount(); }
    bool CanChat() const;
    int UnreadMessages() const;
    std::int32_t TotalDevicePlayerScore() const;
    std::int32_t TotalOpponentPlayerScore() const;
    int TurnCount() const;
    std::shared_ptr<RollData> CurrentRoll() const;
    int CurrentRollSequence() const;
    bool HasRolled() const { return CurrentRollSequence() > 0; }
    int MaximumNumberOfRolls() const;
    int RollsRemaining() const;
    std::optional<std::vector<std::int32_t>> CurrentRollIndices() const;
    std::optional<std::vector<std::int32_t>> SubmittedIndices() const;
    std::optional<int> SelectedCellId() const { return _selectedCellId; }
    std::optional<RollCategory> SelectedRollCategory() const { return _selectedRollCategory; }
    bool IsSelectedRollCategoryLeft() const;
    virtual std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const;
    bool HasPendingScore() const { return _pendingScore != DefaultPendingScoreValue; }
    int PendingScore() const { return HasPendingScore() ? _pendingScore : 0; }
    bool IsSubmittingTurn() const;
    bool IsSubmissionAnimationInProgress() const { return _isSubmissionAnimationInProgress; }
    bool CanSubmitTurn() const;
    bool IsPlayerTurn() const;
    bool AreDazuShown() const { return IsPlayerTurn() && HasRolled(); }
    bool CanRoll() const;
    bool CanForfeit() const;
    bool IsOnboardingBotGame() const;
    int DevicePlayerLastRollPoints() const;
    std::shared_ptr<RollData> DevicePlayerLastRoll() const;
    std::optional<RollCategory> DevicePlayerLastRollCategory() const;
    std::optional<int> DevicePlayerLastRollCellId() const;
    int OpponentLastRollPoints() const;
    std::shared_ptr<RollData> OpponentLastRoll() const;
    int OpponentLastTurnCount() const;
    // The opponent's equipped dice skin (the classic dice without one) and the copies owned; empty and
    // 0 without an opponent.
    std::string OpponentVanitySkinCommodityKey() const;
    std::int32_t OpponentVanityDazuCopiesOwned() const;
    // The opponent's last submitted dice: their category (none without), their cell (-1 without).
    virtual std::optional<RollCategory> OpponentLastRollCategory() const;
    virtual int OpponentLastRollCellId() const;
    // The cell the screens mark as the opponent's last; none on the base board.
    virtual std::optional<int> LastRollCellId() const { return std::nullopt; }
    virtual bool DisabledMenuButton() const { return false; }
    bool ShouldShowToolTip(int cellId) const;
    virtual bool ShowToolTipsInScoredCells() const { return true; }
    virtual bool ShouldShowInventory() const;
    virtual bool ShouldAlwaysShowInventory() const { return false; }
    virtual bool IsGameOver() const;
    virtual bool AreIceBlocksBlockingPlay() const { return false; }

    // Per-cell scores, given by the kinds of board.
    virtual bool HasDevicePlayerScore(int cellId) const = 0;
    virtual bool HasOpponentPlayerScore(int cellId) const = 0;
    virtual std::int64_t GetDevicePlayerScore(int cellId) const = 0;
    virtual std::int64_t GetDevicePlayerScoreWithQuintaraBonus(int cellId) const = 0;
    virtual std::int64_t GetOpponentPlayerScore(int cellId) const = 0;
    virtual bool HasOpponentPlayerQuintaraBonus(int cellId) const = 0;
    virtual bool HasDevicePlayerQuintaraBonus(int cellId) const = 0;
    // Whether submitting the chosen cell now earns the five-of-a-kind bonus.
    virtual bool HasDevicePlayerPendingQuintaraBonus(int cellId) const = 0;
    virtual std::int64_t GetUpperSectionScore(bool isOpponent) const = 0;
    virtual QuintaraAnimType CheckForQuintara() const { return QuintaraAnimType::NoAnim; }
    // From each player's game-mode state; -1 on other boards.
    int GetCellTurnPlayedIndex(int cellId, bool isPlayer) const override;

    // Scoring helpers (0 without rules).
    int ScoreCurrentRollForCategory(RollCategory category) const;
    int ScoreRollForCategory(std::span<const std::int32_t> dice, RollCategory category) const override;
    int ScoreRollForCategoryWithQuintara(std::span<const std::int32_t> dice, RollCategory category) const override;
    int ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
        int cellId, std::span<const std::int32_t> dice, RollCategory category) const override;

    // Five of a kind.
    bool IsCurrentRollQuintara() const;
    bool HasPlayedQuintara() const;
    bool ShouldQualifyForQuintaraBonus() const;
    bool CanHaveQuintaraBonusOnQuintaraCell() const;

    // Upper section.
    int UpperScoreNeededForBonus() const;
    int UpperScoreBonus() const;
    std::int64_t DevicePlayerUpperSectionScore() const { return GetUpperSectionScore(false); }
    std::int64_t OpponentPlayerUpperSectionScore() const { return GetUpperSectionScore(true); }
    bool DevicePlayerHasAttainedBonus() const;
    bool OpponentHasAttainedBonus() const;
    int DevicePlayerUpperSectionBonusScore() const override;
    void CheckBonusTriggers(int cellId);
    void ResetBonusRollAnimationFlags();

    // Score-threshold feedback after a scored turn.
    bool QueueThresholdAnimation();

    // Special turns.
    bool IsBonusRollAvailable() const;
    int GetReRollCostAmount() const override;
    std::string GetReRollCostCommodity() const override;
    bool IsTripleReplayAvailable() const;
    bool IsTripleReplayFree() const;
    int GetTripleReplayCostAmount() const;
    std::string GetTripleReplayCostCommodity() const;
    bool ShowFreshStartPrompt() const;
    int FreshStartCost() const;
    std::string FreshStartCostKey() const;

protected:
    // The factories build boards through the kinds of board; the board then restores the cached turn
    // (unless skipGetGameTurnDto) and registers its handlers.
    Gameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService,
        std::shared_ptr<ITurnSubmitter> turnSubmitter, std::shared_ptr<IRollService> rollService,
        bool skipGetGameTurnDto, std::shared_ptr<ruvo::GameEventData> gameEventData);

    const IRulesService* Rules() const { return _rulesService.get(); }
    // Sets the pending score, refusing a negative score: that is the rules' mark of a roll they cannot
    // score, and it must never reach a cell.
    void SetPendingScore(int score) { _pendingScore = score < 0 ? DefaultPendingScoreValue : score; }
    void SetSelection(std::optional<int> cellId, std::optional<RollCategory> category)
    {
        _selectedCellId = cellId;
        _selectedRollCategory = category;
    }
    void RaiseSelectedCellChanged(bool isFakeTurn) const;
    // A roll the board adds itself (the fake turn of a puzzle board blocked by ice).
    void AddRollToTurn(std::shared_ptr<RollData> roll);
    // For callbacks that may outlive the board.
    const std::shared_ptr<bool>& AliveFlag() const { return _alive; }

private:
    void RegisterEventHandlers();
    void UnregisterEventHandlers();
    void UpdateGameData(const GameDataUpdateEvent& evt);
    void LoadCachedTurnData(const std::shared_ptr<GameTurnDto>& gameTurnDto, bool isPreturnSubmitted);
    void SaveTurn() const;
    void PollBot(int attempt);
    void RaiseHeldDice() const;
    // Shows a weekly-challenge overlay at once before the first roll, else holds it (replacing one held).
    void ShowOrHoldWeeklyChallengeOverlay(std::function<void()> show);

    std::shared_ptr<ruvo::GameData> _gameData;
    std::shared_ptr<ruvo::GameEventData> _gameEventData;
    std::shared_ptr<ruvo::TurnData> _turnData;
    std::shared_ptr<IRulesService> _rulesService;
    std::shared_ptr<IRollService> _rollService;
    std::shared_ptr<ITurnSubmitter> _turnSubmitter;
    std::optional<RollCategory> _selectedRollCategory;
    int _pendingScore = DefaultPendingScoreValue;
    // One removal step per registration on the bus.
    std::vector<std::function<void()>> _unregister;
    std::function<void()> _queuedDisplayWeeklyChallengeOverlay;
    int _levelUpOverlayShownOnTurn = -1;
    std::optional<int> _selectedCellId;
    bool _devicePlayerBonusAnimationPlayed = false;
    bool _opponentBonusAnimationPlayed = false;
    bool _isSubmissionAnimationInProgress = false;
    bool _isDisposed = false;
    // Callbacks that outlive the board (cached turns, downloads, timers) check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
