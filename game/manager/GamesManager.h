#pragma once

// GamesManager: the one long-lived registry of the device player's games. It holds, in memory and in
// five versioned files of the application data folder, the summary of every game (server games and
// local pass-and-play games, by game id), the records of the local games, the roll records of the
// scripted first game, the half-played turn of each game and the time of the last nudge per game. The
// lobby's lists read it; the server synchronisation, the turn submitters and the game actions change it.
//
// Main thread only. Files are read and written through local storage on the worker thread, each
// rewritten whole from a snapshot taken at the moment of the change, so the last write queued holds the
// newest state. An operation on a cache whose file is still being read waits for the read (checked once
// per frame); once it has been read the operation runs before the call returns.
//
// Sources: the registry and its caches (GamesManager.cpp), the server synchronisation and summaries
// (GameSummaries.cpp), the list queries (GameListQueries.cpp), creating and opening games with the push,
// tray and deep-link entries (GameEntry.cpp), the turn and game actions on the server (GameTurns.cpp).

#include "core/common/messages/Error.h"
#include "core/common/messages/Response.h"
#include "core/games/EndGameRewardContext.h"
#include "core/games/GameDto.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameNudgeStatus.h"
#include "core/games/GameTurnDto.h"
#include "core/games/LocalGameData.h"
#include "core/games/StartContext.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "services/core/PropertyNotifyingComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Game;
struct GameGetResponse;
struct GameListResponse;
class ClientPlayerData;
class DefaultGameData;
struct MutateGameResponse;
struct PlayerDto;
class IEventManager;
class IPVPWageringManager;
struct DeepLinkRequestedEvent;
struct GameEventResponse;
enum class PushMessageType : std::int32_t;
struct PushMessageReceivedEvent;
class ITreeClimbManager;
struct TrackDevicePlayerRollEvent;

class GamesManager : public PropertyNotifyingComponent, public IGameboardGamesManager, public IGameRequestDecliner {
public:
    using Summary = std::shared_ptr<GameInfoDto>;
    using SummaryList = std::vector<Summary>;
    using Callback = std::function<void()>;
    using DownloadHandler = std::function<void(const ErrorPtr&, const std::shared_ptr<GameGetResponse>&)>;

    // Minutes after a game's last nudge before it may be nudged again.
    static constexpr std::int32_t DefaultNudgeTimeMinutesInterval = 1440;
    static constexpr const char* localGameLatestIdPrefsKey = "GAME_LOCALID_KEY";
    static constexpr const char* TurnCardSortPrefsKey = "TURN_CARD_SORT";
    static constexpr const char* GamesPropertyName = "Games";

    static constexpr const char* GameSummariesFileName = "GameSummaries-v3.dat";
    static constexpr const char* LocalGamesFileName = "LocalGames-v4.dat";
    static constexpr const char* GameRollsFileName = "GameRollsData-v3.dat";
    static constexpr const char* GameTurnDtosFileName = "GameTurnDtos-v1.dat";
    static constexpr const char* GameNudgeStatusesFileName = "GameNudgeStatuses-v1.dat";

    enum class GameboardMode : std::int32_t { legacyGameboard = 0, newGameboard = 1, Random = 2 };

    // Whether the player may play now (logged in and through the login screens). Start-up waits for it
    // before the caches are read; by default it asks the login flow's AuthenticationManager.
    static inline engine::Hook<bool()> IsReadyToPlay {"GamesManager::IsReadyToPlay", engine::OptionalHook {}};
    // Whether the services layer has finished its start-up; by default OrvantaServices::IsInitialized.
    static inline engine::Hook<bool()> AreServicesInitialized {
        "GamesManager::AreServicesInitialized", engine::OptionalHook {}};
    // Both of the above: what the games manager and the managers beside it wait for before they load.
    static bool ServicesAndPlayerReady();

    GamesManager();
    ~GamesManager() override;

    // ---- registry, start-up and caches

    virtual bool SummariesLoaded() const { return _summariesLoaded; }
    bool HasLoadedCachedSummaries() const { return _hasLoadedCachedSumamries; }
    virtual GameboardMode CurrentGameBoardMode() const;
    GameboardMode SelectedGameBoardMode() const { return GameboardMode::newGameboard; }
    virtual bool UsingNewPlayButton() const { return false; }
    bool DelayWeeklyGoalPopup = false;

    // Reads the five files again: summaries, local games, rolls, turns, nudge statuses.
    void ReloadData();
    // The live summaries, in registry order.
    virtual SummaryList GameSummaries() const;

    // The stored local game of that id; otherwise a new local game (with a new id) is made and stored.
    void GetLocalGame(const std::string& gameId, std::function<void(std::shared_ptr<Game>)> callback);
    void GetGameRollsData(const std::string& gameId, std::function<void(std::shared_ptr<GameRollData>)> callback);
    void GetGameTurnDto(const std::string& gameId, std::function<void(std::shared_ptr<GameTurnDto>)> callback) override;
    // Stores the record of a local game and its summary (in memory; the summaries file is not rewritten).
    void UpdateCachedLocalGame(const GameDto& game, bool forfeit) override;
    void UpdateCachedGameRolls(std::shared_ptr<GameRollData> rolls);
    void UpdateCachedGameTurnDtos(std::shared_ptr<GameTurnDto> gameTurnDto) override;
    void RemoveCachedGameRolls(const std::string& gameId);
    void RemoveCachedGameTurnDtos(const std::string& gameId) override;
    // The id for a new local game (see GamesManager.cpp for the rule).
    virtual std::string GetNextLocalGameID();

    // ---- summaries and the server synchronisation

    // Re-reads the local games and starts one server synchronisation.
    virtual void UpdateGameSummaries(Callback callback, bool raiseGamesChanged);
    virtual void GameSummariesUpdate(Callback callback, bool raiseGamesChanged);
    void InvokeCallBacks();
    // Coalescing list refresh: every request until the refresh runs joins it (one announcement).
    void RefreshGames(Callback callback, bool raiseGamesChanged);
    // The summary of a full game: updated in place (or made), the summaries file rewritten, a refresh asked.
    void UpdateGameSummary(const GameDto& game, std::shared_ptr<EndGameRewardContext> rewardContext);
    void UpdateGameSummary(const Game& game);
    // In memory only: copies onto the stored summary of that id, or stores this one.
    void UpdateGameSummary(Summary summary);
    virtual void DownloadGame(const std::string& gameId, DownloadHandler handler);
    // The gameboard's form: the downloaded game as head-to-head game data.
    void DownloadGame(const std::string& gameId, std::function<void(const GameDownloadResult&)> callback) override;
    void HideGame(const std::string& gameId, std::function<void(const Response<>&)> callback);
    void HideAllFinishedTournamentGames(const std::string& tournamentId);
    void HideAllFinishedSitAndGoGames(const std::string& roomId);

    // ---- creating, opening and downloading games; push and app-open entry (GameEntry.cpp) ----
    // Creations queue one request each; a raised busy spinner always ends with the reply. Opening asks
    // the IGameboardService of the locator (false without one). Pushes and the tray go through the same
    // TryToOpenGame as the list.
    using CreateGameCompletion = DownloadHandler;

    virtual void CreateGame(std::int32_t opponentUserId, ruvo::StartContext startContext,
        CreateGameCompletion completion, const std::string& opponentName);
    virtual void CreateGame(const std::string& userName, CreateGameCompletion completion);
    virtual void CreateMatchOfTheDayGame(std::int32_t opponentUserId, ruvo::StartContext startContext,
        CreateGameCompletion completion, const std::string& opponentName);
    virtual void CreateRandomGame(
        ruvo::StartContext startContext, bool againstBot, bool isTutorial, CreateGameCompletion completion);
    virtual void CreateOnboardingBotGame(ruvo::StartContext startContext, CreateGameCompletion completion);
    void CreateAndShowGame(std::int32_t opponentUserId, ruvo::StartContext startContext, Callback finished);
    void CreateAndShowGame(const std::string& userName);
    bool TryToOpenGame(const std::shared_ptr<GameGetResponse>& response,
        engine::Handle<engine::GameObject> initiatedFrom, bool skipConfirmation);
    bool TryToOpenGame(const std::string& localGameId);
    bool TryToOpenGame(const std::shared_ptr<GameEventResponse>& response);
    bool TryToPrepareGame(const std::shared_ptr<GameEventResponse>& response);
    // Downloads a head-to-head game; either handler may be none. A failure also shows an alert.
    void RequestPVPGame(const std::string& gameId, DownloadHandler onSuccess, DownloadHandler onFailure);
    void LoadPVPGame(const std::string& gameId);
    void OpenGameboard(const std::shared_ptr<GameGetResponse>& response);
    // Hands a pushed game to the open board (GameDataUpdateEvent, NewOpponentTurn).
    virtual void UpdateGameFromPush(const std::shared_ptr<GameDto>& game);
    static bool IsGamePushMessage(PushMessageType type);
    void ShowGameFromAppOpen(const std::shared_ptr<GameGetResponse>& response);
    // Waits (at most RootViewWaitTimeoutSeconds each) for the preloader to go and the root screen to be
    // ready, blocking input on the root screen meanwhile; then runs the action. On a time-out the
    // input is released and the action does not run.
    engine::Routine RunActionInRootView(Callback action);
    static constexpr double RootViewWaitTimeoutSeconds = 10.0;

private:
    void HandlePushMessage(const PushMessageReceivedEvent& push);
    void HandleDeepLink(const DeepLinkRequestedEvent& link);
    void OnCreateRandomOrOnboardingBotGame(const Response<GameGetResponse>& response, CreateGameCompletion completion);
    // ---- end of creating, opening and downloading games ----

public:
    // ---- turn and game actions on the server (GameTurns.cpp)

    using GameCallback = std::function<void(const ErrorPtr& error, std::shared_ptr<Game> game)>;
    using DmsTripleReplayCallback
        = std::function<void(const std::shared_ptr<MutateGameResponse>& reply, const ErrorPtr& error)>;
    // Posts the device player's turn; nothing at all (no handler call) without a device player with a
    // state. The body carries a copy of the state taken now, so later changes to the game do not travel.
    void SubmitTurn(const DefaultGameData& gameData, bool declined, bool resigned, bool usedBonusRoll,
        bool disableRollValidation, TurnHandler handler) override;
    virtual void SubmitTurn(const std::shared_ptr<Game>& game, bool declined, bool resigned, bool usedBonusRoll,
        bool disableRollValidation, GameCallback handler);
    // Found in the locator as the gameboard services' IGameRequestDecliner too.
    void DeclineGameRequest(const std::string& gameId, TurnHandler handler) override;
    // Without a handler the reply is ignored; no reply gives the handler neither error nor reply.
    void ForfeitGame(const std::string& gameId, TurnHandler handler) override;
    // Asks the player to confirm first; a local game is forfeited on the device.
    void ForfeitGame(
        const std::shared_ptr<Game>& game, std::function<void(std::shared_ptr<Game>)> callback, Callback onDismiss);
    // Records the nudge at once, whatever the server answers.
    void NudgeUser(const std::string& gameId, std::function<void(const Response<>&)> callback);
    // The stored nudge status; with isNudging a new one is made and stored when none exists.
    GameNudgeStatus* GetGameNudgeStatus(const std::string& gameId, bool isNudging);
    bool HasNudgeTimeElapsed(const GameInfoDto& game, double minutes) const;
    void SaveNudgeStatuses() const;
    // A do-over of the current turn: its price is spent locally first (unless a free one is left) and
    // given back when the server refuses or does not answer.
    void ActivatePvPTripleReplay(const std::string& gameId, const std::shared_ptr<ClientPlayerData>& devicePlayer,
        TripleReplayCallback callback) override;
    void ActivatePvPTripleReplay(
        const std::string& gameId, const std::shared_ptr<PlayerDto>& devicePlayer, TripleReplayCallback callback);
    void ActivatePvPTripleReplay(const Game& game, TripleReplayCallback callback);
    void ActivateDMSTripleReplay(const std::string& towerId, const std::string& gameId,
        const std::shared_ptr<ClientPlayerData>& devicePlayer, DmsTripleReplayCallback callback);
    void ActivateDMSTripleReplay(const std::string& towerId, const Game& game, DmsTripleReplayCallback callback);

    // ---- list queries (fresh lists of the stored summaries)

    SummaryList YourTurnGames() const;
    SummaryList YourTurnWageringGames() const;
    SummaryList YourTurnRegularPvpGames() const;
    SummaryList YourTurnPVPGames() const;
    SummaryList TheirTurnGames() const;
    SummaryList TheirTurnWageringGames() const;
    SummaryList TheirTurnRegularPvpGames() const;
    SummaryList FinishedRegularPvpGames() const;
    SummaryList FinishedGames() const;
    SummaryList FinishedWageringGames() const;
    // At most the ten newest (standard order); reading it hides the older ones.
    SummaryList CompletedWageringGames();
    SummaryList PendingCompletedGames() const;
    SummaryList ActiveGamesWithOpponent(std::int32_t userId) const;
    Summary FindPendingChallengeRequestWithOpponent(const std::string& tierKey, std::int32_t palloId) const;
    Summary FindGameOfWageringTierInProgress(const std::string& tierKey) const;
    bool IsPvpWageringReady(const GameInfoDto& game) const;
    std::int32_t GetUnreadMessageCount(const std::string& gameId) const;
    void MarkMessagesRead(const std::string& gameId) override;

    // ---- what the gameboard asks of the games manager (IGameboardGamesManager)

    // The gameboard service checks whether the downloaded game has just ended on the open board.
    void CheckGameOutcomeOnCurrentGameboard(const GameDownloadResult& result) override;
    // A board-variant or event game ended on the board: its game-over event.
    void GameModeGameOver(const std::shared_ptr<GameDtoV2>& game, const std::shared_ptr<GameEventResponse>& response,
        const std::string& eventId, GameEventType eventType) override;
    int UnreadMessages(const std::string& gameId) const override { return GetUnreadMessageCount(gameId); }
    // The standard order: by last move, newest first when "TURN_CARD_SORT" is on (the default); stable.
    void SortGameInfoList(SummaryList& games) const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The first-frame set-up.
    virtual engine::Routine StartRoutine();
    // Registers the handlers of push messages and deep links (the game-entry paths).
    virtual void RegisterEntryHandlers();
    void HandleTrackDevicePlayerRoll(const TrackDevicePlayerRollEvent& roll);
    engine::Routine RefreshWhenWageringManagerExists();

    bool IsStarted() const { return _isStarted; }
    const std::map<std::string, GameNudgeStatus>& NudgeStatuses() const { return _gameNudgeStatuses; }

private:
    using Flag = bool GamesManager::*;

    static std::string PathOf(const char* fileName);
    // Runs op once the flag is set: now, or from a routine that checks once per frame.
    void WhenLoaded(Flag loaded, std::function<void()> op);
    engine::Routine RunWhenLoaded(Flag loaded, std::function<void()> op);

    // Reads a list file on the worker; apply gets the records when there are any, then the flag (when
    // given) is set and then runs, in every case.
    template<class E>
    void ReadList(
        const char* fileName, Flag loaded, std::function<void(std::vector<E>&)> apply, std::function<void()> then = {});
    void ReadSummaries();
    void ReadLocalGames();
    void ReadGameRolls();
    void ReadGameTurnDtos();
    void ReadNudgeStatuses();
    void UpdateLocalGameCells();
    void SaveSummaries() const;
    void SaveLocalGames() const;
    void SaveGameRolls() const;
    void SaveGameTurnDtos() const;

    engine::Routine SynchroniseRoutine(Callback callback, bool raiseGamesChanged);
    void HandleGamesList(const Response<GameListResponse>& response, bool raiseGamesChanged);
    engine::Routine RefreshRoutine();
    void RaiseGamesListUpdated();
    void HideAllFinishedGamesOf(std::optional<std::string> GameInfoDto::*group, const std::string& id);
    bool IsOpenLocalGameId(const std::string& gameId) const;
    Summary FindSummary(const std::string& gameId) const;
    SummaryList Select(const std::function<bool(const GameInfoDto&)>& include) const;
    bool IsUnclaimed(const std::optional<std::string>& id) const;
    bool WageringReadyOrNone(const GameInfoDto& game) const;

    // The registry order is the maps' order of ids.
    std::map<std::string, Summary> _gameSummariesById;
    std::map<std::string, std::shared_ptr<LocalGameData>> _localGamesById;
    std::map<std::string, std::shared_ptr<GameRollData>> _gameRollsById;
    std::map<std::string, std::shared_ptr<GameTurnDto>> _gameTurnDtosById;
    std::map<std::string, GameNudgeStatus> _gameNudgeStatuses;
    bool _isRefreshing = false;
    bool _summariesLoaded = false;
    bool _localGamesLoaded = false;
    bool _gameRollsLoaded = false;
    bool _gameTurnDtosLoaded = false;
    std::vector<Callback> _callbackList;
    std::int32_t _maxLocalSavedGames = 20;
    std::int32_t _wageringGameHistoryCap = 10;
    bool _isStarted = false;
    bool _hasLoadedCachedSumamries = false;
    bool _refreshRunning = false;
    std::vector<Callback> _gamesUpdatedCallbacks;
    bool _shouldRaiseGamesChanged = false;
    std::vector<std::function<void()>> _unregisterHandlers;
    // Replies and file completions that arrive after the manager is gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
