// The games manager's side of the server: synchronising the games list, the summary of a full game, the
// coalescing list refresh, downloading one game and hiding games.
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameExtensions.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameListRequest.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/manager/GamesManagerEvents.h"
#include "game/model/Game.h"
#include "game/model/GameSummaryHelpers.h"
#include "game/model/PvpGameData.h"
#include "services/core/DomainEvents.h"
#include "services/core/Entities.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <utility>

namespace ruvo {
namespace {

// Keeps the registry of summaries, _gameSummariesById, in step with the server and announces its
// changes. A synchronisation sends the id and version of each known server game, merges the reply,
// saves it and asks for a refresh, which waits for rewards before it raises the change. Downloads
// and hides alter the same registry and use the same refresh. _isRefreshing and _refreshRunning
// limit this to one list request and one refresh routine at a time, while callbacks queue up.
// Reply handlers hold a weak reference to _alive and leave the manager alone once it has expired.
std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GamesManager");
}

DuriRazorevAvireveDezuzev& Routes()
{
    return CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>();
}

} // namespace

void GamesManager::UpdateGameSummaries(Callback callback, bool raiseGamesChanged)
{
    ReadLocalGames();
    GameSummariesUpdate(std::move(callback), raiseGamesChanged);
}

void GamesManager::GameSummariesUpdate(Callback callback, bool raiseGamesChanged)
{
    StartCoroutine(SynchroniseRoutine(std::move(callback), raiseGamesChanged));
}

// Waits for a logged-in user, queues the callback, then sends the list request unless one is
// already pending. The callback runs from HandleGamesList after the reply was handled, whether it
// succeeded or failed.
engine::Routine GamesManager::SynchroniseRoutine(Callback callback, bool raiseGamesChanged)
{
    while (!ILoggedInUser::Current()) {
        co_await engine::WaitForNextFrame {};
    }
    // Queued before the pending check below, so a caller that arrives during a request is still
    // called when that reply lands.
    if (callback) {
        _callbackList.push_back(std::move(callback));
    }
    if (_isRefreshing) {
        co_return; // the reply in flight runs the completion
    }
    std::vector<GameVersionDto> known;
    for (const auto& [id, summary] : _gameSummariesById) {
        if (GameInfoExtensions::IsLocalGame(*summary)) {
            continue; // local games never reach the server
        }
        GameInfoExtensions::UpdateClientFields(*summary);
        known.push_back(GameVersionDto {summary->GameId, summary->Version});
    }
    auto request = Routes().GetGames(known,
        [this, alive = std::weak_ptr<bool>(_alive), raiseGamesChanged](const Response<GameListResponse>& response) {
            if (!alive.expired()) {
                HandleGamesList(response, raiseGamesChanged);
            }
        });
    // Set before the request is queued, so a second call takes the early return above until
    // HandleGamesList clears the flag.
    _isRefreshing = true;
    NetworkService::QueueNetworkRequest(request);
}

// Merges the reply into the registry: shown games are added or overwritten, hidden ones removed.
// An error or missing data leaves the registry as it was. The waiting callbacks run in each case.
void GamesManager::HandleGamesList(const Response<GameListResponse>& response, bool raiseGamesChanged)
{
    // Cleared first, so a callback run at the end of this method can start a new synchronisation
    // instead of waiting on a finished one.
    _isRefreshing = false;
    if (response.Error) {
        Log()->Warn("Error getting games from server: " + response.Error->ToString());
    } else if (!response.Data) {
        Log()->Warn("Null data in GetGames response");
    } else {
        // Local games exist only on this device: an entry that names one is not the server's to change.
        for (const auto& received : response.Data->ShowGames.value_or(std::vector<GameInfoDto> {})) {
            if (!received.GameId || GameInfoExtensions::IsLocalGame(received)) {
                continue;
            }
            // The reply was read into fresh records; the stored object takes their values and keeps its
            // identity, so whoever holds it sees the new values and no list is appended to.
            auto& stored = _gameSummariesById[*received.GameId];
            // Indexing the registry leaves a null pointer for an id it did not know; that is the
            // case that needs a new record.
            if (stored) {
                *stored = received;
            } else {
                stored = std::make_shared<GameInfoDto>(received);
            }
            GameInfoExtensions::UpdateClientFields(*stored);
        }
        // Removal comes after the merge, so an id that appears in both lists ends up removed.
        for (const auto& hidden : response.Data->HideGames.value_or(std::vector<GameInfoDto> {})) {
            if (hidden.GameId && !GameInfoExtensions::IsLocalGame(hidden)) {
                _gameSummariesById.erase(*hidden.GameId);
            }
        }
        SaveSummaries();
        _summariesLoaded = true;
        // raiseGamesChanged decides only whether the property change is raised. The list-updated
        // event comes from the completion either way.
        RefreshGames(
            [this, alive = std::weak_ptr<bool>(_alive)] {
                if (!alive.expired()) {
                    RaiseGamesListUpdated();
                }
            },
            raiseGamesChanged);
    }
    // The refresh waits at least one frame, so these callbacks see the merged registry but run
    // before the refresh announces it.
    InvokeCallBacks();
}

void GamesManager::RaiseGamesListUpdated()
{
    GamesListUpdatedEvent event;
    for (const auto& game : TheirTurnGames()) {
        if (!game->IsRanked && !GameInfoExtensions::IsLocalGame(*game)) {
            ++event.NumPvPTheirTurnGames;
        }
    }
    for (const auto& game : YourTurnGames()) {
        // The two checks are independent: an unranked server game in a tournament adds to both
        // counts, a ranked one only to the tournament count.
        if (game->TournamentId && !game->TournamentId->empty()) {
            ++event.NumTournamentYourTurnGames;
        }
        if (!game->IsRanked && !GameInfoExtensions::IsLocalGame(*game)) {
            ++event.NumPvPYourTurnGames;
        }
    }
    DomainEvents::Raise(event);
}

void GamesManager::InvokeCallBacks()
{
    // The list is emptied before the loop, so a callback that queues another one changes the new
    // list and not the one being walked.
    const auto callbacks = std::exchange(_callbackList, {});
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

// Joins calls into one refresh. Three calls in the same frame, one of them with raiseGamesChanged,
// give one property change and then run all their callbacks.
void GamesManager::RefreshGames(Callback callback, bool raiseGamesChanged)
{
    // A later call with false cannot cancel an earlier request: only the routine clears the flag.
    if (raiseGamesChanged) {
        _shouldRaiseGamesChanged = true;
    }
    if (callback) {
        _gamesUpdatedCallbacks.push_back(std::move(callback));
    }
    if (!_refreshRunning) {
        _refreshRunning = true;
        StartCoroutine(RefreshRoutine());
    }
}

engine::Routine GamesManager::RefreshRoutine()
{
    // This first wait lets further requests of the same frame join before anything is raised.
    co_await engine::WaitForNextFrame {};
    while (true) {
        // Looked up again each frame, so the wait also ends when there is no event manager to ask.
        const auto* events = CommonServiceFactory::GetSeam<IEventManager>();
        if (!events || !events->AreRewardsUpdating()) {
            break;
        }
        co_await engine::WaitForNextFrame {};
    }
    if (_shouldRaiseGamesChanged) {
        _shouldRaiseGamesChanged = false;
        RaisePropertyChanged(GamesPropertyName);
    }
    // A completion that asks for another refresh starts a new one rather than joining this one.
    _refreshRunning = false;
    const auto callbacks = std::exchange(_gamesUpdatedCallbacks, {});
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

// Applies a full game from the server to its summary. A known summary is changed in place, so its
// holders see the new values; an unknown one is built from the game. A game without an id is
// ignored.
void GamesManager::UpdateGameSummary(const GameDto& game, std::shared_ptr<EndGameRewardContext> rewardContext)
{
    if (!game.GameId) {
        return;
    }
    const auto userId = ILoggedInUser::Current();
    // With no logged-in user the turn counts as not the player's.
    const bool isYourTurn = userId && game.CurrentPlayerId == *userId;
    if (auto stored = FindSummary(*game.GameId)) {
        // Version, the opponent fields, Player2, the wagering tier, gifts, tree-climb key, outcome and
        // unread count stay: the next synchronisation reports the older version and the server sends
        // the whole summary.
        stored->CreatedDate = game.CreatedDate;
        stored->LastMove = game.LastMove;
        stored->LastMoveDate = game.LastMoveDate;
        stored->Expiration = game.Expiration;
        stored->GameOverDate = game.GameOverDate;
        stored->IsRanked = game.IsRanked;
        stored->LastRoll = game.LastRoll;
        stored->PhantomUserId = game.PhantomUserId;
        stored->PhantomUserType = game.PhantomUserType;
        stored->ResigningPlayerId = game.ResigningPlayerId;
        stored->SitAndGoRoomId = game.SitAndGoRoomId;
        stored->SitAndGoTierId = game.SitAndGoTierId;
        stored->Status = game.Status;
        stored->TimeLimitLastTurnDate = game.TimeLimitLastTurnDate;
        stored->TurnTimeLimitMinutes = game.TurnTimeLimitMinutes;
        stored->WinningPlayerId = game.WinningPlayerId;
        stored->EndGameRewardContext = std::move(rewardContext);
        stored->StartContext = game.StartContext;
        // The turn count sits inside the player's state, so the old count stays when the reply has
        // no first player or no state.
        if (stored->Player1 && game.Player1 && game.Player1->State) {
            stored->Player1->TurnCount = game.Player1->State->TurnCount;
        }
        stored->IsYourTurn = isYourTurn;
        GameInfoExtensions::UpdateClientFields(*stored);
        // Raised last, once the record is complete. A new summary raises no entity change here and
        // is announced by the refresh alone.
        Entities::RaiseEntityChanged(stored);
    } else {
        auto summary = std::make_shared<GameInfoDto>(game);
        if (game.TournamentType) {
            summary->TournamentType = game.TournamentType;
            summary->TournamentId = game.TournamentId;
        }
        summary->CreatedDate = game.CreatedDate;
        summary->StartContext = game.StartContext;
        summary->EndGameRewardContext = std::move(rewardContext);
        summary->IsYourTurn = isYourTurn;
        GameInfoExtensions::Populate(*summary);
        GameInfoExtensions::UpdateClientFields(*summary);
        _gameSummariesById[*game.GameId] = std::move(summary);
    }
    SaveSummaries();
    RefreshGames(nullptr, true);
}

void GamesManager::UpdateGameSummary(const Game& game)
{
    UpdateGameSummary(game, game.EndGameReward());
}

// Changes the registry only: it neither saves the file nor asks for a refresh, which is left to
// the caller.
void GamesManager::UpdateGameSummary(Summary summary)
{
    if (!summary || !summary->GameId) {
        return;
    }
    auto& stored = _gameSummariesById[*summary->GameId];
    // Overwriting in place keeps the stored object's identity. If the caller passes the stored
    // object itself there is nothing to copy, and the other branch keeps the same pointer.
    if (stored && stored != summary) {
        *stored = *summary;
    } else {
        stored = std::move(summary);
    }
}

// Looks up without inserting, since a null entry would break the loops that dereference each
// summary.
GamesManager::Summary GamesManager::FindSummary(const std::string& gameId) const
{
    const auto found = _gameSummariesById.find(gameId);
    return found == _gameSummariesById.end() ? nullptr : found->second;
}

// Fetches one game, updates its summary, raises the entity change and then calls the handler. The
// handler gets the error and data as received, even when the request failed or the manager is
// gone.
void GamesManager::DownloadGame(const std::string& gameId, DownloadHandler handler)
{
    auto request = Routes().GetGame(gameId,
        [this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)](
            const Response<GameGetResponse>& response) {
            if (!alive.expired() && !response.Error && response.Data && response.Data->Game) {
                GameInfoExtensions::UpdateClientFields(*response.Data->Game);
                UpdateGameSummary(*response.Data->Game, response.Data->EndGameRewardContext);
                Entities::RaiseEntityChanged(std::make_shared<Game>(*response.Data));
            }
            if (handler) {
                handler(response.Error, response.Data);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

void GamesManager::DownloadGame(const std::string& gameId, std::function<void(const GameDownloadResult&)> callback)
{
    DownloadGame(
        gameId, [callback = std::move(callback)](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            GameDownloadResult result;
            if (error) {
                result.Error = error->ToString();
            }
            result.Response = reply;
            // GameData and IsGameOver are set only when the reply carries a game, so an empty
            // Error alone does not promise a game.
            if (reply && reply->Game) {
                result.GameData = std::make_shared<PvpGameData>(reply->Game);
                result.IsGameOver = GameExtensions::IsGameOver(*reply->Game);
            }
            if (callback) {
                callback(result);
            }
        });
}

void GamesManager::HideGame(const std::string& gameId, std::function<void(const Response<>&)> callback)
{
    // The summaries file is not rewritten: until the next rewrite it still holds the game, and the next
    // synchronisation lists it among the games to hide.
    if (_gameSummariesById.erase(gameId) > 0) {
        RefreshGames(nullptr, true);
    }
    auto request = Routes().HideGame(gameId,
        [this, alive = std::weak_ptr<bool>(_alive), gameId, callback = std::move(callback)](
            const Response<>& response) {
            if (!alive.expired() && !response.Error) {
                // Erased a second time because a synchronisation or download that landed in
                // between may have put the game back.
                _gameSummariesById.erase(gameId);
                RefreshGames(nullptr, true);
            }
            if (callback) {
                callback(response);
            }
        });
    NetworkService::QueueNetworkRequest(request);
}

// The member pointer selects the field that groups the games. A game whose field is unset never
// matches, because an empty optional is unequal to any string.
void GamesManager::HideAllFinishedGamesOf(std::optional<std::string> GameInfoDto::*group, const std::string& id)
{
    // Collected first: hiding changes the registry.
    std::vector<std::string> ids;
    for (const auto& game : FinishedGames()) {
        if ((*game).*group == id && game->GameId) {
            ids.push_back(*game->GameId);
        }
    }
    for (const auto& gameId : ids) {
        HideGame(gameId, nullptr);
    }
}

void GamesManager::HideAllFinishedTournamentGames(const std::string& tournamentId)
{
    HideAllFinishedGamesOf(&GameInfoDto::TournamentId, tournamentId);
}

void GamesManager::HideAllFinishedSitAndGoGames(const std::string& roomId)
{
    HideAllFinishedGamesOf(&GameInfoDto::SitAndGoRoomId, roomId);
}

} // namespace ruvo
