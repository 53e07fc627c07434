/*
 * Plays a turn into the local game first and settles it with the server afterwards. SubmitTurn
 * takes a LocalCopy, writes the turn, announces it and hands the games manager a handler that
 * carries the copy. HandleTurnReply then either lets the server's game overwrite the local one and
 * announces the result, or puts the copy back and shows an alert. Forfeits and triple replays
 * follow the same pattern of request, update and event, but write nothing into the game
 * beforehand. The callbacks hold a shared pointer to the submitter, so it must be owned by one and
 * outlives the screen that started the request.
 */
#include "game/gameboard/DefaultOnlineTurnSubmitter.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/model/PvpGameData.h"
#include "game/rules/RollCategoryExtensions.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DefaultOnlineTurnSubmitter");
}

// Gives null when the service is not registered, so callers check the result and go on without it.
template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// Gives null for a player of another class; only this class carries the PlayerDto that is sent and
// restored.
std::shared_ptr<PlayerDtoClientPlayerData> AsPlayerDtoPlayer(const std::shared_ptr<ClientPlayerData>& player)
{
    return std::dynamic_pointer_cast<PlayerDtoClientPlayerData>(player);
}

// Names under which actions wait in the sequencer. The overlay is queued behind the spin animation
// by name, so both must match what the sequencer's other users queue.
constexpr const char* ShowEndOfGameOverlay = "ShowEndOfGameOverlay";
constexpr const char* WaitForScoreboardSpinAnimation = "WaitForScoreboardSpinAnimation";

} // namespace

DefaultOnlineTurnSubmitter::DefaultOnlineTurnSubmitter(std::shared_ptr<ruvo::DefaultGameData> gameData)
    : AbstractTurnSubmitter(std::move(gameData))
{ }

std::shared_ptr<DefaultGameData> DefaultOnlineTurnSubmitter::DefaultGameData() const
{
    return std::dynamic_pointer_cast<ruvo::DefaultGameData>(GameData());
}

// Compares by error code first, skipping predefined errors that are null, and then falls back on
// the HTTP status. An unlisted code with status 503 is retryable, while one with status 400 is a
// refusal.
bool DefaultOnlineTurnSubmitter::IsRetryableTurnError(const Error& error)
{
    for (const auto* passing : {&Errors::General::NetworkingError(), &Errors::General::NetworkRequestTimedOut(),
             &Errors::General::SerializationError(), &Errors::General::InternalServerError(),
             &Errors::General::Maintenance(), &Errors::General::TooManyRequests()}) {
        if (*passing && (*passing)->ErrorCode == error.ErrorCode) {
            return true;
        }
    }
    return error.StatusCode >= 500;
}

// Checks everything before touching the game. Without game data, a layout or a known cell it only
// logs and returns; without a usable device player it also shows the alert. In none of these cases
// is the submitting flag raised, so there is nothing to clear.
void DefaultOnlineTurnSubmitter::SubmitTurn(const TurnData& turnData, int cellId, int score, int quintaraBonus,
    const std::optional<std::vector<std::int32_t>>& /*submittedIndices*/)
{
    const auto gameData = GameData();
    if (!gameData || !gameData->GameLayout()) {
        Log()->Warn("DefaultOnlineTurnSubmitter.SubmitTurn: GameData or LayoutDto is null!");
        return;
    }
    const auto category = gameData->GameLayout()->GetRollCategoryByCellId(cellId);
    if (!category) {
        Log()->Warn("DefaultOnlineTurnSubmitter.SubmitTurn: Invalid cellId: " + std::to_string(cellId));
        return;
    }
    const auto device = gameData->DevicePlayer();
    const auto player = AsPlayerDtoPlayer(device);
    const auto headToHead = DefaultGameData();
    if (!player || !player->GetPlayerDto() || !headToHead) {
        // Nothing could be sent: the player is told rather than left with a turn that went nowhere.
        Log()->Error("DefaultOnlineTurnSubmitter.SubmitTurn: the game has no device player to submit for");
        HandleSubmitTurnErrorMessage(Errors::General::SerializationError(), nullptr, false);
        return;
    }
    // Raised before the first write, and from here on each path must end in HandleTurnReply, which
    // lowers it again.
    SetCurrentlySubmittingTurn(true);
    // The reply does not carry these values, so they are kept for the PlayedTurnEvent that
    // HandleTurnAccepted builds.
    _submittedScore = score;
    _submittedQuintaraBonus = quintaraBonus;
    _submittedCategory = *category;
    _submittedWithBonusRoll = turnData.UsedBonusRoll;

    auto& record = *player->GetPlayerDto();
    const auto& state = player->GameState()->ClientGameState();
    // The record must point at a state before the copy is taken, because Restore writes back
    // through the record and gives up when it has none.
    if (!record.State) {
        record.State = state;
    }
    // Taken before the first change below. The queue and the last roll are included because
    // PrepareSubmissionGameData replaces both, and the acceptance because the invited player's
    // first turn sets it.
    LocalCopy copy {
        gameData, player->GetPlayerDto(), device, *state, record.RolledDazu, device->LastRoll, gameData->IsAccepted()};

    // The category's number doubles as the index into the board. The bonus is stored in the same
    // cell, so a score of 25 with a bonus of 50 is written as 75.
    const auto index = static_cast<std::size_t>(*category);
    if (state->GameBoard && index < state->GameBoard->size()) {
        (*state->GameBoard)[index] = score + quintaraBonus;
    }
    state->NeedsToPlay = true;
    state->TurnOver = true;
    ++state->TurnCount;
    state->Timestamp = NextTimestamp(state->Timestamp);
    std::vector<std::int32_t> dice;
    // A missing die is sent as 0 so that the other dice keep their positions.
    if (const auto roll = turnData.CurrentRoll()) {
        for (const auto& die : roll->Ruvo) {
            dice.push_back(die ? die->Value : 0);
        }
    }
    state->CurrentTurn = std::move(dice);
    // The invited player accepts a game by playing its first turn.
    if (const auto second = gameData->Player2(); second && device->UserId() == second->UserId()) {
        gameData->SetIsAccepted(true);
    }
    auto rolls = turnData.ToRollsNestedList();
    // The last roll is the one being scored, so all its dice count as kept. After three rolls only
    // the third is changed; the first two keep the player's own choices.
    if (rolls && !rolls->empty()) {
        for (auto& entry : rolls->back()) {
            entry.Kept = true;
        }
    }
    state->Rolls = std::move(rolls);
    PrepareSubmissionGameData(turnData, *category, score, quintaraBonus);
    // Raised only once the cell, count, rolls and queue are all written, since listeners read the
    // game from the event. It comes before the request so that they see the turn before any reply
    // can change it.
    DomainEvents::Raise(GameDataUpdateEvent(gameData, GameDataUpdateContext::PreTurnSubmitted));

    auto* games = GamesManager();
    // The handler owns its own copy of the earlier state, so it stays valid however late the reply
    // comes.
    auto handler
        = [self = std::static_pointer_cast<DefaultOnlineTurnSubmitter>(shared_from_this()), copy](const ErrorPtr& error,
              const std::shared_ptr<GameGetResponse>& reply) { self->HandleTurnReply(error, reply, copy); };
    // Without a games manager the empty reply takes the normal failure path: the turn is taken
    // back, the player is told and the submitting flag is lowered.
    if (!games) {
        handler(nullptr, nullptr);
        return;
    }
    games->SubmitTurn(*headToHead, false, false, _submittedWithBonusRoll, RollValidationDisabled, std::move(handler));
}

// Takes the ordinary path, so a debug turn changes the local game and is sent to the server like a
// played one. The autoplay mode has no effect.
void DefaultOnlineTurnSubmitter::DebugSubmitTurn(
    const TurnData& turnData, int cellId, int score, int quintaraBonus, GameAutoplayMode /*autoplayMode*/)
{
    SubmitTurn(turnData, cellId, score, quintaraBonus, std::nullopt);
}

// An error wins over a reply, and a reply without a game counts as a failure with an unknown
// outcome. The submitting flag is lowered last, so the end event follows the update events raised
// while the reply is handled.
void DefaultOnlineTurnSubmitter::HandleTurnReply(
    const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply, const LocalCopy& copy)
{
    // A disabled validation lasts for one submission.
    RollValidationDisabled = false;
    if (error) {
        const auto device = GameData() ? GameData()->DevicePlayer() : nullptr;
        Log()->Warn("error.ErrorCode" + std::to_string(error->ErrorCode)
            + ", DevicePlayer: " + (device ? std::to_string(device->UserId()) : std::string("none")));
        HandleTurnFailed(error, IsRetryableTurnError(*error), copy);
    } else if (reply && reply->Game) {
        HandleTurnAccepted(*reply);
    } else {
        Log()->Error(std::string("Failure: Online Default Submit response is ") + (reply ? "imcomplete" : "empty"));
        HandleTurnFailed(Errors::General::SerializationError(), true, copy);
    }
    SetCurrentlySubmittingTurn(false);
}

void DefaultOnlineTurnSubmitter::HandleTurnFailed(const ErrorPtr& error, bool outcomeUnknown, const LocalCopy& copy)
{
    // A turn that may be sent again as it is keeps its cached rolls.
    if (!outcomeUnknown) {
        if (auto* games = GamesManager()) {
            games->RemoveCachedGameTurnDtos(GameIdText());
        }
    }
    // Must come before the alert, because false below says that the count does not include the
    // failed turn. With 4 turns played, SubmitTurn made it 5, Restore makes it 4 again, and the
    // failed turn is reported as 5.
    Restore(copy);
    HandleSubmitTurnErrorMessage(
        error,
        [self = std::static_pointer_cast<DefaultOnlineTurnSubmitter>(shared_from_this())] { self->NavigateBack(); },
        false);
    if (outcomeUnknown) {
        // The copy holds the count from before the turn, which is what the server's count is
        // compared with.
        DownloadAgain(copy.State.TurnCount);
    }
}

void DefaultOnlineTurnSubmitter::Restore(const LocalCopy& copy)
{
    // Compares the objects, not the game ids: if an update event has since brought another object
    // for the same game, the old values must not be written over it.
    if (copy.GameData != GameData() || !copy.Player || !copy.Player->State) {
        return;
    }
    *copy.Player->State = copy.State;
    copy.Player->RolledDazu = copy.RolledDazu;
    copy.ClientPlayer->LastRoll = copy.LastRoll;
    // Acceptance is only withdrawn when this turn gave it; a game accepted earlier stays accepted.
    if (!copy.WasAccepted) {
        copy.GameData->SetIsAccepted(false);
    }
    DomainEvents::Raise(GameDataUpdateEvent(copy.GameData, GameDataUpdateContext::GameDataRefresh));
}

// Does nothing without a games manager or a game id. The result arrives as a new game object in an
// update event, and the submitter takes it over from there like any other listener.
void DefaultOnlineTurnSubmitter::DownloadAgain(std::int32_t turnCountBefore)
{
    auto* games = GamesManager();
    const auto gameId = GameIdText();
    if (!games || gameId.empty()) {
        return;
    }
    games->DownloadGame(gameId,
        [self = std::static_pointer_cast<DefaultOnlineTurnSubmitter>(shared_from_this()), gameId, turnCountBefore](
            const GameDownloadResult& result) {
            if (result.GameData) {
                // The half-played turn of a turn the server took would come back onto the next turn, whose
                // queue no longer holds its dice; the board must start that turn empty.
                const auto device = result.GameData->DevicePlayer();
                const auto state = device ? device->GetGameStateBase() : nullptr;
                // With 4 turns before, a server count of 5 means that the turn was taken and the
                // cached rolls are dropped. A count of 4 means that it was not, and they stay for
                // another try.
                if (state && state->TurnCount() > turnCountBefore) {
                    if (auto* manager = GamesManager()) {
                        manager->RemoveCachedGameTurnDtos(gameId);
                    }
                }
                // The game as the server holds it, whether or not it took the turn.
                DomainEvents::Raise(GameDataUpdateEvent(result.GameData, GameDataUpdateContext::GameDataRefresh));
            } else {
                Log()->Warn("The game could not be downloaded after a failed turn: " + result.Error.value_or(""));
            }
        });
}

// The cached rolls go first, so that listeners to the update do not find the finished turn still
// cached. The game object is updated in place, which keeps references to it valid.
void DefaultOnlineTurnSubmitter::HandleTurnAccepted(const GameGetResponse& reply)
{
    if (auto* games = GamesManager()) {
        games->RemoveCachedGameTurnDtos(GameIdText());
    }
    const auto gameData = GameData();
    gameData->UpdateGameData(reply.Game);
    DomainEvents::Raise(GameDataUpdateEvent(gameData, GameDataUpdateContext::TurnSubmitted));

    const auto device = gameData->DevicePlayer();
    const auto opponent = gameData->OpponentPlayer();
    PlayedTurnEvent played;
    played.GameId = reply.Game->GameId.value_or("");
    // Read after the update, so this is the server's count including the turn just played.
    played.TurnNumber = device && device->GetGameStateBase() ? device->GetGameStateBase()->TurnCount() : 0;
    played.IsLocalGame = gameData->GameType() == GameType::Local;
    played.PlayerDto = device;
    played.OpponentUserId = opponent ? opponent->UserId() : 0;
    // A tie is not winning: 120 against 120 gives false. The totals are the server's, while
    // DevicePlayerScore below is the score of this turn alone, without the bonus.
    played.IsWinning = device && opponent && opponent->Score() < device->Score();
    played.DevicePlayerScore = _submittedScore;
    played.HasQuintaraBonus = _submittedQuintaraBonus > 0;
    played.IsUpperCell = RollCategoryExtensions::IsUpperCategory(_submittedCategory);
    played.GameType = gameData->GameType();
    played.UsedBonusRoll = _submittedWithBonusRoll;
    DomainEvents::Raise(played);

    if (reply.Game->Outcome != GameOutcome::Unknown || gameData->GameStatus() == GameStatus::Finalizing) {
        // The event is held by a shared pointer so that the queued action can still raise it after
        // this method and the reply are gone.
        auto event = std::make_shared<GameOverEvent>(reply.Game, reply.EndGameRewardContext, reply.EndGameRewards,
            GameType::PvP, engine::Handle<engine::GameObject> {}, reply.Rivalry, nullptr, false);
        RaiseGameOverWhenScoresSettle([event] { DomainEvents::Raise(*event); });
    }
    RefreshInventory();
}

// Waits only when the board is still animating the submission and a sequencer exists. In every
// other case the action runs at once, so the end of the game is announced even with no board on
// screen.
void DefaultOnlineTurnSubmitter::RaiseGameOverWhenScoresSettle(std::function<void()> raise)
{
    auto* host = Service<IGameboardHost>();
    auto* sequencer = Service<IGameboardActionSequencer>();
    const auto board = host ? host->CurrentGameboard() : nullptr;
    if (board && board->IsSubmissionAnimationInProgress() && sequencer) {
        sequencer->QueueActionBehind(ShowEndOfGameOverlay, WaitForScoreboardSpinAnimation, std::move(raise));
    } else {
        raise();
    }
}

void DefaultOnlineTurnSubmitter::RefreshInventory()
{
    auto* inventory = Service<InventoryService>();
    if (!inventory) {
        return;
    }
    // A failed refresh shows an alert but does not touch the turn, which the server has already
    // accepted.
    auto request = inventory->UpdateInventory(
        [](const ErrorPtr& error) {
            if (!error) {
                return;
            }
            GameboardAlert alert;
            alert.IsError = true;
            alert.Title = GameboardTexts::Get("InventoryRefreshError", "Sorry!",
                "Shown as the title of a popup message when there's an error refreshing the player's inventory");
            alert.Message = GameboardTexts::Get("InventoryRefreshErrorMessage",
                "We ran into an error while updating your account. Please try again in a moment.",
                "Shown as the body of a popup message when there's an error refreshing the player's inventory");
            if (auto* presenter = Presenter()) {
                presenter->ShowAlert(alert);
            }
        },
        NetworkRequestPriority::High, false);
    // The service may return no request, and then there is nothing to queue.
    if (request) {
        NetworkService::QueueNetworkRequest(request);
    }
}

void DefaultOnlineTurnSubmitter::NavigateBack()
{
    if (auto* host = Service<IGameboardHost>()) {
        host->NavigateBackFromDynamicGameboard();
    }
}

// The guard flag is set before the call and cleared first thing in the reply, whether it succeeded
// or failed, so a second tap during the request is ignored and a later one works. This callback
// receives the reply before the error, the reverse of the turn and forfeit callbacks.
void DefaultOnlineTurnSubmitter::SubmitTripleReplay()
{
    if (_tripleReplayInProgress) {
        return;
    }
    auto* games = GamesManager();
    const auto gameData = GameData();
    if (!games || !gameData) {
        return;
    }
    _tripleReplayInProgress = true;
    games->ActivatePvPTripleReplay(GameIdText(), gameData->DevicePlayer(),
        [self = std::static_pointer_cast<DefaultOnlineTurnSubmitter>(shared_from_this())](
            const std::shared_ptr<GameGetResponse>& reply, const ErrorPtr& error) {
            self->_tripleReplayInProgress = false;
            const auto gameData = self->GameData();
            if (error) {
                const auto device = gameData ? gameData->DevicePlayer() : nullptr;
                const auto status = device ? device->DoOverStatus() : nullptr;
                const auto* inventory = Service<InventoryService>();
                // A missing inventory or price counts as holding 0.
                const auto held = inventory && inventory->Inventory() && status && status->CostCommodityKey
                    ? inventory->Inventory()->GetQuantity(*status->CostCommodityKey)
                    : 0;
                auto* presenter = Presenter();
                // A shortage is answered with the store instead of an error. With a cost of 3 and
                // 1 held, the store is opened for the missing 2; with 3 held the failure had
                // another cause and the general alert is shown.
                if (status && status->CostCommodityKey && held < status->Cost) {
                    if (presenter) {
                        presenter->ShowStorefrontWithMessage(status->Cost - held, *status->CostCommodityKey,
                            GameboardTexts::Get("InsufficientTripleReplayCommodityVeo", "restart the turn",
                                "Shown as the action text when the user doesn't have enough inventory to restart the "
                                "turn"),
                            "BonusRollStore");
                    }
                } else if (presenter) {
                    GameboardAlert alert;
                    alert.IsError = true;
                    alert.Message = GameboardTexts::Get("TripleReplayFailed",
                        "Using Triple Replay failed. Please try again.",
                        "This message is called when a user tries to use the Triple Replay feature but something goes "
                        "wrong on the server call.");
                    presenter->ShowAlert(alert);
                }
            } else if (reply && reply->Game && gameData) {
                gameData->UpdateGameData(reply->Game);
                DomainEvents::Raise(GameDataUpdateEvent(gameData, GameDataUpdateContext::TripleReplay));
            }
        });
}

// Runs after the player confirmed. The busy indicator must be released on every way out: here when
// there is no games manager, otherwise at the end of the reply, which is also reached when the
// reply holds no game.
void DefaultOnlineTurnSubmitter::OnAcceptForfeit()
{
    auto* presenter = Presenter();
    auto release = presenter ? presenter->ReserveBusyIndicator("") : std::function<void()>();
    auto* games = GamesManager();
    if (!games) {
        if (release) {
            release();
        }
        return;
    }
    // The half-played turn is dropped before the request is sent, so it does not come back even if
    // the forfeit fails.
    games->RemoveCachedGameTurnDtos(GameIdText());
    games->ForfeitGame(GameIdText(),
        [self = std::static_pointer_cast<DefaultOnlineTurnSubmitter>(shared_from_this()), release](
            const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            const auto gameData = self->GameData();
            if (error) {
                self->HandleForfeitErrorMessage(error);
            } else if (reply && reply->Game && gameData) {
                gameData->UpdateGameData(reply->Game);
                DomainEvents::Raise(GameDataUpdateEvent(gameData, GameDataUpdateContext::Forfeit));
                const auto* stack = Service<IGameboardViewStack>();
                // A wagering game forfeited with the main menu on top raises its own event in
                // place of the game over event. Other forfeits go to the sequencer under the
                // overlay's name, or are raised directly when there is none.
                if (reply->Game->PvPWageringTier && stack && stack->IsMainMenuOnTop()) {
                    DomainEvents::Raise(ForfeitedPvpWageringGameEvent {reply->Game});
                } else {
                    auto event = std::make_shared<GameOverEvent>(reply->Game, reply->EndGameRewardContext,
                        reply->EndGameRewards, gameData->GameType(), engine::Handle<engine::GameObject> {},
                        reply->Rivalry, nullptr, true);
                    auto raise = [event] { DomainEvents::Raise(*event); };
                    if (auto* sequencer = Service<IGameboardActionSequencer>()) {
                        sequencer->QueueAction(ShowEndOfGameOverlay, raise);
                    } else {
                        raise();
                    }
                }
            }
            if (release) {
                release();
            }
        });
}

} // namespace ruvo
