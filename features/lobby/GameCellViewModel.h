#pragma once

// GameCellViewModel: one turn card of the lobby's lists, the classic card and the base of the current one. It shows
// one of the player's games (opponent, whose turn, last move, turn clock, time left, result) and offers the card's
// actions: open the game, nudge, decline an invitation, forfeit, rematch, hide a finished game.
//
// Cells are pooled by the collection bindings, which hand each cell its data through SetData: a new object replaces
// everything the cell knew of the previous one. A reply (download, nudge, rematch, decline, hide) acts on the game it
// was asked for and reaches the cell through a weak handle, so a cell that was reused or destroyed meanwhile is never
// changed by the reply of its previous game. An opening holds the turns module's gate (its busy operation) and ends
// it 0.5 s after the reply; a card that started none never ends one.
//
// Countdowns refresh on the central timer's two-second tick (five on a slow device), only for a card with a deadline
// and only while the lobby (or the in-game Victory Rush tab) is on top. Main thread only.

#include "core/common/messages/Error.h"
#include "core/games/GameInfoDto.h"
#include "platform/engine/Value.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct GameGetResponse;
class GamesManager;

} // namespace ruvo

namespace ruvo::ui {

struct IndeterminateOperation;
class TurnsModuleViewModel;

class GameCellViewModel : public ViewModel {
public:
    using SpritePtr = std::shared_ptr<uikit::Sprite>;
    // Seconds before the busy indicator of an opening game shows.
    static constexpr float GameEntryWaitIndicatorDelay = 0.1f;
    // Seconds the turns module's gate stays closed after an opening has answered.
    static constexpr float GateReleaseDelay = 0.5f;
    static constexpr const char* TurnCardSelectedMessage = "TurnCardSelected";

    GameCellViewModel();
    ~GameCellViewModel() override;

    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<GameInfoDto>& GameInfo() const { return _gameInfo; }

    // ---- properties
    bool IsRanked() const;
    bool IsPVPWagering() const;
    bool IsGameOver() const;
    bool IsYourTurn() const;
    bool HasOpponent() const;
    virtual bool IsPvP() const;
    virtual bool IsDms() const { return false; }
    bool IsTreeClimb() const;
    bool IsGiftGame() const;
    bool IsRecipientPlayer() const;
    bool IsRecipientGiftGameNotStarted() const;
    bool IsGiftGameNormalCell() const;
    std::string GiftingGameRecipientSubtitle() const;
    bool ShowLevel() const;
    bool NewChatMessage() const;
    virtual std::string OpponentName() const;
    std::string LocalizedTurnString() const;
    std::string GameOverSummary() const;
    std::string FinalScore() const;
    std::string TurnsRemaining() const;
    std::string Score() const;
    std::string Rank() const { return {}; }
    std::string TierName() const { return {}; }
    std::string FastPlayName() const;
    virtual SpritePtr FastPlayImage() const;
    virtual SpritePtr TournamentImage() const;
    std::string TreeClimbFinishedText() const;
    std::string TurnClock() const;
    bool IsRankedTimerCountdown() const;
    virtual std::optional<DateTime> ExpirationDate() const;
    // Stores the distance to the expiration as the cell's time remaining (and announces PvpActionText when its sign
    // changed).
    std::optional<std::string> TimeRemaining();
    virtual bool ShowTimeRemaining();
    virtual std::string PvpActionText();
    float ActionButtonAlpha() const { return IsYourTurn() ? 1.0f : 0.5f; }
    engine::Color BackdropColor() const;
    virtual std::optional<std::string> LastTurnTime() const;
    bool ShowTimer() const;
    virtual bool ShowNudge() const;
    virtual bool ShowWaiting() const { return false; }
    // Reading it also switches the card's own drag binding to match.
    bool ShowForfeitButton() const;
    bool IsLoading() const { return _loading; }
    void SetIsLoading(bool loading);
    std::optional<TimeSpan> PVPWageringTimeRemainingTimespan() const;
    // Also detaches the tick at the end and asks for one refresh per expiry seen running.
    std::string PVPWageringTimeRemaining();
    std::string PVPWageringGameSummary() const;
    SpritePtr WageringResults() const;
    bool IsWageringGameRequested() const;
    bool IsOnKeepPlayingTab() const;

    // ---- commands and operations
    virtual void OpenGame();
    virtual void NudgeUser();
    void Decline();
    virtual void Forfeit();
    void DownloadAndForfeitGame(const std::shared_ptr<GameInfoDto>& game, bool giftRecipientFirstForfeit);
    void Rematch();
    void HideGame();
    void DownloadAndTransitionToGame(const std::string& gameId);
    static std::string FormattedTimeRemaining(const std::string& text);
    static std::string FormattedLastTurnTime(const DateTime& lastMove);
    std::string CreateStringFromLastRoll() const;
    static void DismissWaitAnim(const std::shared_ptr<IndeterminateOperation>& operation);
    void UnregisterTimer();
    static std::optional<std::int32_t> GetCurrentPlayerID();
    void RaisePvPWageringPropertiesChanged();
    bool IsTickRegistered() const { return _tickRegistered; }

    // The bindings' reads of the properties above whose reading updates the card (the remaining time, the
    // wagering countdown's end).
    std::string TimeRemainingText() const { return Mutable().TimeRemaining().value_or(std::string()); }
    bool ShowTimeRemainingValue() const { return Mutable().ShowTimeRemaining(); }
    std::string PvpActionTextValue() const { return Mutable().PvpActionText(); }
    std::string LastTurnTimeText() const { return LastTurnTime().value_or(std::string()); }
    std::string PVPWageringTimeRemainingText() const { return Mutable().PVPWageringTimeRemaining(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnEachUITimerTick();
    // The card's data as the base keeps it: the last object given, and whether it was new.
    bool TakeData(const engine::Value& data);
    const engine::Value& CurrentData() const { return _currentData; }
    GamesManager* Games() const;
    TurnsModuleViewModel* TurnsModule() const;
    // The shared parts of an opening: skipped while the gate is closed, the card is loading or in a transition.
    bool IsOpeningGuarded() const;
    // Sets loading and closes the turns module's gate.
    void BeginBusy();
    // Clears loading (when the card still exists) and ends the gate after GateReleaseDelay.
    static void EndBusy(engine::Handle<GameCellViewModel> cell);
    // The tick this device uses.
    void RegisterTimer();
    void HandleDownloadGameError(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply);
    static void RaiseAlert(
        const char* titleKey, const char* titleDefault, const char* messageKey, const char* messageDefault);
    // An opening that ends without a screen: the card that blocked the root view's input for its tap releases it.
    virtual void OnOpenEndedWithoutScreen() { }
    // The same through the handle: a card gone meanwhile releases the input in any case.
    static void EndedWithoutScreen(const engine::Handle<GameCellViewModel>& cell);
    bool _nudged = false;

    GameCellViewModel& Mutable() const { return const_cast<GameCellViewModel&>(*this); }

private:
    // Opens the game of the given summary, kept by the caller: the reply is applied to that game.
    void DownloadAndTransitionToGame(const std::string& gameId, std::shared_ptr<GameInfoDto> game);
    bool _loading = false;
    bool _tickedOver = false;
    bool _tickRegistered = false;
    std::optional<TimeSpan> _timeRemaining;
    engine::Value _currentData;
    std::shared_ptr<GameInfoDto> _gameInfo;
    std::shared_ptr<IndeterminateOperation> _openOperation;
    std::vector<std::function<void()>> _unregister;
    engine::Handle<engine::Component> _timer;
};

} // namespace ruvo::ui
