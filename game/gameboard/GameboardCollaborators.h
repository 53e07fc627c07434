#pragma once

// What the gameboard asks of its neighbours that do not exist in this layer (the turn submitters, the
// games manager, the popups, the action sequencer, onboarding and the in-game tips, the frame clock).
// Each is a small interface; the gameboard takes the submitter in its constructor and finds the rest in
// the service locator (CommonServiceFactory), doing without any that is missing.

#include "core/common/messages/Error.h"
#include "core/games/GameAutoplayMode.h"
#include "core/games/GameDto.h"
#include "core/games/GameTurnDto.h"
#include "core/live_events/GameEventType.h"
#include "game/model/TurnData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

namespace uikit {
class Sprite;
}

class DefaultGameData;
class GameData;
class Gameboard;
struct GameDtoV2;
struct GameGetResponse;
struct GameEventResponse;

class ClientPlayerData;

// Where a finished turn goes; one per kind of game (AbstractTurnSubmitter.h has the common base).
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
    // Asks the server to let the player redo the current turn.
    virtual void SubmitTripleReplay() = 0;
    // Restarts the game from scratch (only the towers submitter does anything).
    virtual void SubmitFreshStart() { }
    // The next submission asks the server not to check the rolls against the dice queue.
    virtual void DisableRollValidation() { }
    // The board plays a turn on the player's behalf; cleared when a submission ends.
    virtual bool IsPlayingFakeTurn() const { return false; }
    virtual void SetIsPlayingFakeTurn(bool /*value*/) { }
    // Releases the submitter's event handlers.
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
    // The reply itself (none on failure), for the gameboard service's outcome check.
    std::shared_ptr<GameGetResponse> Response;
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

    // ---- the turn and game actions of the submitters (each handler runs once, on the main thread; a
    // games manager without them answers as if no reply had come)

    using TurnHandler = std::function<void(const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply)>;
    using TripleReplayCallback
        = std::function<void(const std::shared_ptr<GameGetResponse>& reply, const ErrorPtr& error)>;
    // Posts the device player's turn of a head-to-head game; the handler gets the server's error, or the
    // reply with its game, or the serialization error when a reply carried neither.
    virtual void SubmitTurn(const DefaultGameData& /*gameData*/, bool /*declined*/, bool /*resigned*/,
        bool /*usedBonusRoll*/, bool /*disableRollValidation*/, TurnHandler handler)
    {
        if (handler) {
            handler(nullptr, nullptr);
        }
    }
    // Forfeits a server game; the handler gets neither error nor reply when no reply came.
    virtual void ForfeitGame(const std::string& /*gameId*/, TurnHandler handler)
    {
        if (handler) {
            handler(nullptr, nullptr);
        }
    }
    // Buys a do-over of the device player's current turn (spent locally first unless it is free).
    virtual void ActivatePvPTripleReplay(const std::string& /*gameId*/,
        const std::shared_ptr<ClientPlayerData>& /*devicePlayer*/, TripleReplayCallback callback)
    {
        if (callback) {
            callback(nullptr, nullptr);
        }
    }
    // Drops the half-played turn cached for the game.
    virtual void RemoveCachedGameTurnDtos(const std::string& /*gameId*/) { }
    // Stores the record of a pass-and-play game and its summary.
    virtual void UpdateCachedLocalGame(const GameDto& /*game*/, bool /*forfeit*/) { }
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

// An alert of the board or of a submitter, with the texts already localized.
struct GameboardAlert {
    // The kind of the custom payload: the forfeit of a gifting game has its own look.
    enum class CustomAlertType : std::int32_t { Default = 0, GiftForfeit = 1 };

    std::string Title;
    std::string Message;
    std::string ActionLabel = "OK";
    std::string DeclineLabel;
    std::function<void()> OnAccept;
    std::function<void()> OnDismiss;
    bool IsConfirm = false;
    bool IsError = false;
    // A custom payload (none for a plain alert) and its flags by name.
    std::optional<CustomAlertType> CustomType;
    std::map<std::string, bool> CustomData;
};

// Alerts and other popups of the board and its submitters.
class IGameboardPresenter {
public:
    virtual ~IGameboardPresenter() = default;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
    // A full alert; a presenter that knows only plain alerts shows its texts.
    virtual void ShowAlert(const GameboardAlert& alert) { ShowAlert(alert.Title, alert.Message); }
    // A blocking busy indicator with a text; it stays until the returned release runs (once).
    virtual std::function<void()> ReserveBusyIndicator(const std::string& /*text*/)
    {
        return [] {};
    }
    // Opens the store on the commodity the player lacks, with the action text that says what it is for.
    virtual void ShowStorefrontWithMessage(std::int32_t /*shortfall*/, const std::string& /*commodityKey*/,
        const std::string& /*actionText*/, const std::string& /*context*/)
    { }
};

// The gameboard service as the submitters use it: the board on screen, and leaving it.
class IGameboardHost {
public:
    virtual ~IGameboardHost() = default;
    // The board on screen; null when none.
    virtual std::shared_ptr<Gameboard> CurrentGameboard() const = 0;
    // Runs the back navigation of the dynamic gameboard screen when it is the current screen.
    virtual void NavigateBackFromDynamicGameboard() = 0;
    // The screen on top is an overlay gameboard (the Survivor game screen's board).
    virtual bool IsOverlayGameboardShown() const { return false; }
};

// The navigation stack (the root view stack) and the shell, as the gameboard's back navigation and the
// submitters use them. Screens are named by their view-model class name; a screen in the stack is known
// by an id.
class IGameboardViewStack {
public:
    using ViewId = std::uint64_t;

    virtual ~IGameboardViewStack() = default;
    // The first screen of that class found in the stack; none when there is none.
    virtual std::optional<ViewId> GetViewModelTypeInStack(const std::string& viewModelType) const = 0;
    virtual bool IsViewInStack(ViewId view) const = 0;
    // Removes every view of the stack that is not kept (except the current one when excludeCurrentView).
    virtual void RemoveAllUnspecifiedViews(const std::set<ViewId>& keep, bool excludeCurrentView, bool transitionOut)
        = 0;
    // Pops the stack down to that view.
    virtual void Pop(ViewId view) = 0;
    // Returns the application to the main lobby.
    virtual void PopToMainLobby() = 0;
    // Hides the new-game overlay when it is on top.
    virtual void HideNewGameOverlayIfOnTop() { }
    virtual bool IsMainMenuOnTop() const = 0;
};

// Screenshots of the board, which the screen shows in its place while it transitions out.
class IGameboardScreenshots {
public:
    virtual ~IGameboardScreenshots() = default;
    // Takes a screenshot at the end of the current frame and hands it over (none when it failed).
    virtual void TakeScreenshotOnEndOfFrame(std::function<void(std::shared_ptr<uikit::Sprite>)> onTaken) = 0;
    // Gives back a screenshot's texture.
    virtual void ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite) = 0;
};

// The action sequencer's gameboard main queue.
class IGameboardActionSequencer {
public:
    virtual ~IGameboardActionSequencer() = default;
    virtual void QueueAction(const std::string& name, std::function<void()> action) = 0;
    // Queues the action behind the one named `behind`: at once when that one is queued, else as soon as
    // it is. A sequencer without the ordering queues it at once.
    virtual void QueueActionBehind(const std::string& name, const std::string& /*behind*/, std::function<void()> action)
    {
        QueueAction(name, std::move(action));
    }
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
    // The current step of the core-loop onboarding (RecommendedGamesGuidePlayerToLobby is 10).
    virtual int CurrentCoreLoopOnboardingStep() const { return 0; }
    // Records an onboarding analytics step (flow and step names), in the cache too.
    virtual void RecordFtueStep(const std::string& /*flowName*/, const std::string& /*stepName*/) { }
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
