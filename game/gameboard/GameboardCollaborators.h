#pragma once

// What the gameboard asks of its neighbours that do not exist in this layer (the turn submitters, the
// games manager, the popups, the action sequencer, onboarding and the in-game tips, the frame clock).
// Each is a small interface; the gameboard takes the submitter in its constructor and finds the rest in
// the service locator (CommonServiceFactory), doing without any that is missing.

#include "core/games/GameAutoplayMode.h"
#include "core/games/GameTurnDto.h"
#include "core/live_events/GameEventType.h"
#include "game/model/TurnData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class GameData;
struct GameDtoV2;
struct GameEventResponse;

class ClientPlayerData;

// The outcome that the automatic-play tools ask a debug submission for.
// Where a finished turn goes; one per kind of game.
class ITurnSubmitter {
public:
    virtual ~ITurnSubmitter() = default;

    virtual bool IsSubmittingTurn() const = 0;
    // The submitter writes the score (and bonus) into the device player's sheet and sends the turn.
    virtual void SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
        const std::optional<std::vector<std::int32_t>>& submittedIndices)
        = 0;
    // A turn from the automatic-play tools; unless the submitter knows better, a plain submission
    // without queue positions.
    virtual void DebugSubmitTurn(
        const TurnData& turnData, int cellId, int score, int bonus, GameAutoplayMode /*autoplayMode*/)
    {
        SubmitTurn(turnData, cellId, score, bonus, std::nullopt);
    }
    // Asks the player to confirm, then forfeits.
    virtual void SubmitForfeit() = 0;
    virtual void SubmitTripleReplay() = 0;
    virtual void SubmitFreshStart() { }
    virtual void DisableRollValidation() { }
    virtual void SetIsPlayingFakeTurn(bool /*value*/) { }
    virtual void Dispose() { }
};

// The outcome of downloading one game.
struct GameDownloadResult {
    // Set on failure.
    std::optional<std::string> Error;
    // The client model of the downloaded game; null when the reply had no game.
    std::shared_ptr<ruvo::GameData> GameData;
    // The downloaded game is over.
    bool IsGameOver = false;
};

// The games manager as the gameboard uses it.
class IGameboardGamesManager {
public:
    virtual ~IGameboardGamesManager() = default;

    // The cached half-played turn of a game (null when none); may answer at once.
    virtual void GetGameTurnDto(const std::string& gameId, std::function<void(std::shared_ptr<GameTurnDto>)> callback)
        = 0;
    // Replaces the game's cached turn and writes the cache.
    virtual void UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto> gameTurnDto) = 0;
    virtual void DownloadGame(const std::string& gameId, std::function<void(const GameDownloadResult&)> callback) = 0;
    // The onboarding bot's game came back over: update its summary and the event rewards.
    virtual void UpdateGameSummary(const GameDownloadResult& /*result*/) { }
    // A downloaded game is on the board: the gameboard service checks its outcome.
    virtual void CheckGameOutcomeOnCurrentGameboard(const GameDownloadResult& /*result*/) { }
    // A game-mode game has ended on the board (the games manager raises its game-over event: the
    // game, the event server's reply, the event id and type, no forfeit, not from the end prompt).
    virtual void GameModeGameOver(const std::shared_ptr<GameDtoV2>& /*game*/,
        const std::shared_ptr<GameEventResponse>& /*response*/, const std::string& /*eventId*/,
        GameEventType /*eventType*/)
    { }
    // The game's unread chat messages.
    virtual int UnreadMessages(const std::string& /*gameId*/) const { return 0; }
    virtual void MarkMessagesRead(const std::string& /*gameId*/) { }
};

// The game-modes manager as the boards use it: the board actions of a game-mode game on the event
// server. Each callback runs once, with the reply's data, or with none when the call failed (the
// manager logs the failure); a paid action lowers the cached inventory by its price on success.
class IGameboardGameModes {
public:
    using ReplyCallback = std::function<void(std::shared_ptr<GameEventResponse>)>;

    virtual ~IGameboardGameModes() = default;
    virtual void StarsRespin(GameEventType eventType, const std::string& eventId, ReplyCallback callback) = 0;
    virtual void StarsNudge(GameEventType eventType, const std::string& eventId, int column, const std::string& costKey,
        int costQuantity, ReplyCallback callback)
        = 0;
    virtual void StarsBuyTurns(GameEventType eventType, const std::string& eventId, const std::string& commodityKey,
        int quantity, ReplyCallback callback)
        = 0;
    virtual void SolitaireDraw(GameEventType eventType, const std::string& eventId, int cellId, int costQuantity,
        const std::string& costKey, ReplyCallback callback)
        = 0;
    // Shows the end-of-event alert; onDismissed runs when the player dismisses it.
    virtual void CheckEndOfGameWarning(GameEventType eventType, std::function<void()> onDismissed) = 0;
};

// Alerts and other popups of the board.
class IGameboardPresenter {
public:
    virtual ~IGameboardPresenter() = default;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
};

// The action sequencer's gameboard main queue.
class IGameboardActionSequencer {
public:
    virtual ~IGameboardActionSequencer() = default;
    virtual void QueueAction(const std::string& name, std::function<void()> action) = 0;
    virtual void QueueDelay(const std::string& name, double seconds) = 0;
    virtual void ClearEvents() = 0;
};

// Onboarding and in-game tips.
class IGameboardGuidance {
public:
    virtual ~IGameboardGuidance() = default;
    // The core-loop onboarding is under way (no do-overs then).
    virtual bool CoreLoopOnboardingInProgress() const = 0;
    // Shows a tip that asks the player to reconsider the turn; true when one was shown.
    virtual bool CheckForSubmitTurnContextualPrompts() = 0;
};

// The chat screen: opens the conversation with the opponent of the open game.
class IGameboardChat {
public:
    virtual ~IGameboardChat() = default;
    virtual void Show(const std::shared_ptr<ClientPlayerData>& opponent) = 0;
};

// Runs work later on the main thread (the frame clock).
class IGameboardScheduler {
public:
    virtual ~IGameboardScheduler() = default;
    virtual void ScheduleAfter(double seconds, std::function<void()> action) = 0;
};

} // namespace ruvo
