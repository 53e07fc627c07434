/*
 * Sends a player's turn, do-over or forfeit to the game modes manager and turns the reply into
 * game-data updates, domain events and alerts. A turn is first written into the local game and
 * announced, then sent; an accepted reply replaces the local copy, waits out the opponent's play
 * where there is one, and is announced with the end of the game last. _submitted carries the
 * played cell and points from sending to announcing. Callbacks own the submitter through a
 * shared_ptr, so it outlives a late reply. Services may be absent: without a manager a turn fails
 * as if no reply had come, and without a scheduler the announcement runs at once.
 */
#include "game/gameboard/EventGameTurnSubmitter.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/GameDtoV2.h"
#include "core/live_events/EventEndedDomainEvent.h"
#include "core/live_events/GameEventResponse.h"
#include "game/gameboard/GameEventTypeExtensions.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/gameboard/IEventGameModes.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/model/SubmittedDazu.h"
#include "game/rules/LocalRollService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryService.h"

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("EventGameTurnSubmitter");
}

IEventGameModes* Modes()
{
    return CommonServiceFactory::GetServiceIfExists<IEventGameModes>();
}

IGameboardGameModes* BoardModes()
{
    return CommonServiceFactory::GetServiceIfExists<IGameboardGameModes>();
}

IGameboardHost* Host()
{
    return CommonServiceFactory::GetSeam<IGameboardHost>();
}

// True when the reply carries usable data. The do-over uses this single test, while the turn
// handler splits the same conditions up because a refused and an incomplete reply treat the cached
// turn differently.
bool Accepted(const Response<GameEventResponse>* reply)
{
    return reply && !reply->Error && reply->IsSuccess && reply->Data;
}

// The first five dice of the turn's current roll.
std::vector<std::int32_t> SubmittedDice(const TurnData& turnData)
{
    std::vector<std::int32_t> dice;
    if (const auto roll = turnData.CurrentRoll()) {
        for (const auto& die : roll->Ruvo) {
            if (dice.size() == 5)
                break;
            // A null die counts as 0 rather than being skipped, so the others keep their
            // positions: 6, null, 5 gives 6, 0, 5. Without a current roll the result is empty.
            dice.push_back(die ? die->Value : 0);
        }
    }
    return dice;
}

} // namespace

EventGameTurnSubmitter::EventGameTurnSubmitter(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
    : AbstractTurnSubmitter(std::move(gameData), std::move(gameEventData))
{ }

std::shared_ptr<EventGameTurnSubmitter> EventGameTurnSubmitter::Self()
{
    // The static cast holds because the class is final and this method belongs to it.
    // shared_from_this throws when no shared_ptr owns the object yet, so Self must not be called
    // from the constructor.
    return std::static_pointer_cast<EventGameTurnSubmitter>(shared_from_this());
}

std::shared_ptr<ReusableGameModesGameData> EventGameTurnSubmitter::ModesGameData() const
{
    return std::dynamic_pointer_cast<ReusableGameModesGameData>(GameData());
}

GameEventType EventGameTurnSubmitter::EventType() const
{
    return GameEventData() ? GameEventData()->EventType : GameEventType::None;
}

std::string EventGameTurnSubmitter::EventId() const
{
    return GameEventData() ? GameEventData()->EventId : std::string();
}

// ---- the turn

void EventGameTurnSubmitter::SubmitTurn(const TurnData& turnData, int cellId, int score, int bonus,
    const std::optional<std::vector<std::int32_t>>& submittedIndices)
{
    const auto data = ModesGameData();
    if (!data)
        return;
    // The board reloads its turn when it hears of the changed game data, which frees the turn it
    // handed over: what is sent is a copy taken first.
    const TurnData turn = turnData;
    // AnnounceAcceptedTurn needs these values after the reply, when the arguments are gone. Score
    // and bonus stay apart: a score of 50 with a bonus of 100 puts 150 in the cell, but the
    // played-turn event reports 50 and a bonus flag.
    _submitted = {score, bonus, cellId, turn.UsedBonusRoll};
    PrepareSubmission(*data, turn);
    auto* modes = Modes();
    // By now the submitting state is set and the cell is written, so a plain return would leave
    // the board locked. The null reply sends this case through the normal failure path, which
    // clears the state.
    if (!modes) {
        HandleSubmitTurnResponse(nullptr);
        return;
    }
    // The roll-validation switch stays on for the life of the submitter once set.
    modes->EventGameSubmitTurn(
        EventType(), EventId(), turn, cellId, data->GameDtoV2(),
        [self = Self()](const Response<GameEventResponse>* reply) { self->HandleSubmitTurnResponse(reply); },
        RollValidationDisabled, submittedIndices);
}

void EventGameTurnSubmitter::PrepareSubmission(const ReusableGameModesGameData& data, const TurnData& turnData)
{
    // Set before the update event at the end of this method, so that a listener reacting to the
    // event already finds a submission in progress.
    SetCurrentlySubmittingTurn(true);
    const int points = _submitted.Score + _submitted.QuintaraBonus;
    if (const auto device = data.DevicePlayer()) {
        // A stand-in for the server's next queue until the reply's game replaces the copy.
        device->SetRolledDazu(LocalRollService::GenerateNewRolledDazu());
        // The last roll is rebuilt from the copied turn, with the same total as the cell below, so
        // both agree until the server's game arrives.
        device->LastRoll = std::make_shared<LastRollDtoSubmittedDazu>(
            _submitted.CellId, data.GameLayout(), points, SubmittedDice(turnData));
        // Another kind of game state, or one without a gameboard, is left as it is; the turn is
        // still sent and the server's game brings the points.
        if (const auto state = std::dynamic_pointer_cast<DefaultReusableGameModesGameState>(device->GetGameStateBase());
            state && state->ClientGameStateDto() && state->ClientGameStateDto()->Gameboard) {
            for (auto& cell : *state->ClientGameStateDto()->Gameboard) {
                if (cell.GameCellId == _submitted.CellId) {
                    cell.Points = points;
                    cell.HasQuintaraBonus = _submitted.QuintaraBonus > 0;
                }
            }
        }
    }
    // The turn count is the server's to advance: its reply carries it.
    DomainEvents::Raise(GameDataUpdateEvent(GameData(), GameEventData(), GameDataUpdateContext::PreTurnSubmitted));
}

void EventGameTurnSubmitter::HandleSubmitTurnResponse(const Response<GameEventResponse>* reply)
{
    const auto type = GameEventTypeExtensions::AsString(EventType());
    // No reply at all gives no verdict on the turn, so the cached turn is not removed here.
    if (!reply) {
        Log()->Error("Failure: " + type + " X Submit response is empty");
        FailSubmission(nullptr);
        return;
    }
    const auto data = ModesGameData();
    auto* games = GamesManager();
    // A refusal is a definite answer, so the cached turn is dropped before the player is told.
    // This test must come before the one for missing data, since a refused reply may carry no data
    // either and would then leave the turn cached.
    if (reply->Error || !reply->IsSuccess) {
        if (games && data && data->GameId())
            games->RemoveCachedGameTurnDtos(*data->GameId());
        FailSubmission(reply->Error);
        return;
    }
    if (!reply->Data || !reply->Data->Game) {
        // The server's verdict is unknown: the half-played turn stays cached, and the player is told
        // that the turn was not confirmed.
        Log()->Error("Failure: " + type + " Submit response is incomplete");
        FailSubmission(nullptr);
        return;
    }
    // The cached turn is removed under the id of the held game, before ApplyAcceptedTurn replaces
    // the contents of that game with the reply's.
    if (games && data && data->GameId())
        games->RemoveCachedGameTurnDtos(*data->GameId());
    ApplyAcceptedTurn(reply->Data);
}

void EventGameTurnSubmitter::FailSubmission(const ErrorPtr& error)
{
    // The dismiss handler captures nothing and looks the host up when the player closes the alert,
    // so the choice between overlay and full board follows what is shown at that moment. The final
    // false says that the turn count was not advanced for this turn.
    HandleSubmitTurnErrorMessage(
        error,
        [] {
            auto* host = Host();
            if (!host)
                return;
            if (host->IsOverlayGameboardShown())
                DomainEvents::Raise(SurvivorSubmitTurnError::Instance());
            else
                host->NavigateBackFromDynamicGameboard();
        },
        false);
    // Cleared as soon as the message has been requested, without waiting for the player to dismiss
    // it. This also covers the ended Survivor round, where the dismiss handler is dropped.
    SetCurrentlySubmittingTurn(false);
}

void EventGameTurnSubmitter::ApplyAcceptedTurn(const std::shared_ptr<GameEventResponse>& reply)
{
    const auto data = ModesGameData();
    if (!data) {
        SetCurrentlySubmittingTurn(false);
        return;
    }
    // Everything below asks the updated game, so this comes first: the puzzle check, the game-over
    // flag and the outcome all describe the state after the turn.
    data->UpdateGameData(reply->Game);
    if (data->IsUsingPuzzle())
        DomainEvents::Raise(DelayedResponsePuzzleElementUpdate::Instance());
    const bool gameOver = data->IsGameOver();
    if (data->GameOutcome() == GameOutcome::Lost && reply->EventHasEnded)
        DomainEvents::Raise(EventEndedDomainEvent {reply->EventType, reply});

    // Shared because a queued action writes the flag and the delayed announcement reads it, and
    // both can run after this method has returned.
    auto canSkip = std::make_shared<bool>(false);
    // A solo game has no opponent's play to wait for. The flag stays false here, so the board's
    // own animation state decides how the end of the game is shown.
    if (data->IsSoloGame) {
        AnnounceAcceptedTurn(reply, gameOver, canSkip);
        return;
    }
    // The action waits behind the scoreboard spin, so the flag turns true once the queue has got
    // past that animation. The announcement can then show the end of the game without waiting for
    // the spin again.
    if (auto* sequencer = CommonServiceFactory::GetSeam<IGameboardActionSequencer>()) {
        sequencer->QueueActionBehind(
            "SkipShowEndOfGameOverlayWait", "WaitForScoreboardSpinAnimation", [canSkip] { *canSkip = true; });
    }
    // The board shows the opponent's play before the server's state of the game; the submitting state
    // stays set meanwhile, so no new turn is taken.
    auto* clock = CommonServiceFactory::GetServiceIfExists<IGameboardScheduler>();
    // Without a scheduler the delayed call would not happen and the submitting state would stay
    // set, so the turn is announced at once.
    if (!clock) {
        AnnounceAcceptedTurn(reply, gameOver, canSkip);
        return;
    }
    clock->ScheduleAfter(OpponentPlayDelayTime,
        [self = Self(), reply, gameOver, canSkip] { self->AnnounceAcceptedTurn(reply, gameOver, canSkip); });
}

void EventGameTurnSubmitter::AnnounceAcceptedTurn(
    const std::shared_ptr<GameEventResponse>& reply, bool gameOver, const std::shared_ptr<bool>& canSkip)
{
    const auto data = ModesGameData();
    // Checked again because the announcement may run well after the reply. The submitting state
    // has to be cleared on this way out too, or no further turn could be taken.
    if (!data) {
        SetCurrentlySubmittingTurn(false);
        return;
    }
    // The board hears of the new game data before the played-turn event goes out, and the end of
    // the game follows both. Solo games use the same NewOpponentTurn context.
    GameDataUpdateEvent update(GameData(), GameEventData(), GameDataUpdateContext::NewOpponentTurn);
    update.GameModeGameOver = gameOver;
    DomainEvents::Raise(update);

    PlayedTurnEvent played;
    const auto device = data->DevicePlayer();
    const auto state = device ? device->GetGameStateBase() : nullptr;
    played.GameId = data->GameId().value_or(std::string());
    played.GameType = data->GameType();
    // The count comes from the game the server sent back, so it includes this turn: the first turn
    // is reported as 1, although it was sent as turn 0.
    played.TurnNumber = state ? state->TurnCount() : 0;
    played.IsLocalGame = data->GameType() == GameType::Local;
    played.PlayerDto = device;
    played.DevicePlayerScore = _submitted.Score;
    played.HasQuintaraBonus = _submitted.QuintaraBonus > 0;
    played.CellId = _submitted.CellId;
    played.UsedBonusRoll = _submitted.UsedBonusRoll;
    played.EventType = EventType();
    played.GameModeGameOver = gameOver;
    // With a layout that is not made of two columns the cast gives null and the cell is reported
    // as not upper.
    const auto* twoColumns = dynamic_cast<const TwoColumnGameLayout*>(data->GameLayout().get());
    played.IsUpperCell = twoColumns && twoColumns->IsLeftColumnCell(_submitted.CellId);
    const std::int32_t deviceScore = device ? device->Score() : 0;
    // A Survivor game is played against a score, not an opponent.
    if (reply->EventType == GameEventType::Survivor) {
        played.OpponentUserId = 0;
        const auto& winScore = reply->Game ? reply->Game->SoloWinConditionScore : std::nullopt;
        // Reaching the score is not enough: 120 points against a target of 120 is not winning, 121
        // is. Without a target the player counts as winning.
        played.IsWinning = !winScore || deviceScore > *winScore;
    } else {
        const auto opponent = data->OpponentPlayer();
        played.OpponentUserId = opponent ? opponent->UserId() : 0;
        // A tie is not winning, and neither is a game whose opponent is unknown: 28 against 10 is
        // true, 28 against 28 false.
        played.IsWinning = opponent && opponent->Score() < deviceScore;
    }
    DomainEvents::Raise(played);

    auto endOfGame = [self = Self(), reply] { return self->RaiseGameOver(reply, false); };
    // An ended event comes before the game's own state: the warning is shown and the game-over
    // event raised even when cells are still open. The two branches exclude each other, so the
    // event is not raised twice for one turn.
    if (reply->EventHasEnded) {
        if (auto* modes = BoardModes())
            modes->CheckEndOfGameWarning(reply->EventType, [endOfGame] { endOfGame(); });
        else
            endOfGame();
    } else if (gameOver) {
        const auto board = Host() ? Host()->CurrentGameboard() : nullptr;
        // The end may be shown at once when there is no board, when its submission animation is
        // not running, or when the queue has already passed the scoreboard spin. Otherwise the
        // flow decides what to wait for.
        const bool animationOver = !board || !board->IsSubmissionAnimationInProgress() || *canSkip;
        auto flow
            = GameTypeTurnSubmissionFlow ? GameTypeTurnSubmissionFlow : std::make_shared<DefaultTurnSubmissionFlow>();
        flow->OnTurnSubmittedGameOver(animationOver, endOfGame);
    }
    // Comes after all events of the turn, so their listeners still see a submission in progress.
    // An open warning or a waiting overlay does not hold it back.
    SetCurrentlySubmittingTurn(false);
}

bool EventGameTurnSubmitter::RaiseGameOver(const std::shared_ptr<GameEventResponse>& reply, bool isForfeit) const
{
    // A forfeit takes the event type from the reply, a finished game from the held event data. The
    // constant true serves the submission flow, whose callback returns a bool.
    const auto eventType = isForfeit ? reply->EventType : EventType();
    DomainEvents::Raise(GameOverEvent(reply->Game, reply, eventType, isForfeit, false));
    return true;
}

void EventGameTurnSubmitter::HandleSubmitTurnErrorMessage(
    const ErrorPtr& error, std::function<void()> dismissHandler, bool turnCountIncremented)
{
    // The dismiss handler is dropped on purpose here: the round-ended popup takes the place of the
    // alert, so there is no alert to dismiss and no navigation back.
    if (error && error->ErrorCode == RoundNotActiveToPlayCode) {
        DomainEvents::Raise(SurvivorRoundEndedEvent::Instance());
        return;
    }
    AbstractTurnSubmitter::HandleSubmitTurnErrorMessage(error, std::move(dismissHandler), turnCountIncremented);
}

// ---- the do-over

void EventGameTurnSubmitter::SubmitTripleReplay()
{
    const auto data = ModesGameData();
    if (_tripleReplayInProgress || !data)
        return;
    // Set before the request, because a reply delivered during the call clears the flag, and
    // setting it afterwards would block each later do-over.
    _tripleReplayInProgress = true;
    auto* modes = Modes();
    if (!modes) {
        HandleTripleReplayResponse(nullptr);
        return;
    }
    modes->DoOver(EventType(), EventId(), data->DevicePlayerGamePlayerDtoClient(),
        [self = Self()](const Response<GameEventResponse>* reply) { self->HandleTripleReplayResponse(reply); });
}

void EventGameTurnSubmitter::HandleTripleReplayResponse(const Response<GameEventResponse>* reply)
{
    // Cleared before anything else, so that each return below leaves the next do-over possible.
    _tripleReplayInProgress = false;
    const auto data = ModesGameData();
    if (Accepted(reply) && reply->Data->Game) {
        const auto& response = reply->Data;
        // A do-over is of no use once the event is over, so the local game stays untouched and the
        // reply's game goes straight to the game-over event after the warning.
        if (response->EventHasEnded) {
            if (auto* modes = BoardModes())
                modes->CheckEndOfGameWarning(
                    response->EventType, [self = Self(), response] { self->RaiseGameOver(response, false); });
            return;
        }
        // The game modes manager has raised both events for this reply already; the triple-replay
        // screens count on hearing them again once the game data is about to change.
        DomainEvents::Raise(PreTripleReplayUsedEvent::Instance());
        DomainEvents::Raise(TripleReplayUsedEvent::Instance());
        if (auto* games = GamesManager(); games && response->Game->GameId)
            games->RemoveCachedGameTurnDtos(*response->Game->GameId);
        if (data) {
            data->UpdateGameData(response->Game);
            DomainEvents::Raise(GameDataUpdateEvent(GameData(), GameEventData(), GameDataUpdateContext::TripleReplay));
        }
        return;
    }

    // The cause of the failure is worked out from the local inventory, not from the server's
    // error. A missing status or key leaves the key empty, which leads to the general alert; a
    // missing inventory counts as owning nothing.
    const auto device = data ? data->DevicePlayer() : nullptr;
    const auto status = device ? device->DoOverStatus() : nullptr;
    const auto key = status ? status->CostCommodityKey.value_or(std::string()) : std::string();
    const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto held = inventory ? inventory->Inventory() : nullptr;
    const std::int32_t owned = held && !key.empty() ? held->GetQuantity(key) : 0;
    auto* presenter = Presenter();
    if (!presenter)
        return;
    // A key that is not empty implies a status, so the dereference holds. The store is asked for
    // the shortfall alone: a cost of 2 with 1 owned asks for 1.
    if (!key.empty() && owned < status->Cost) {
        presenter->ShowStorefrontWithMessage(status->Cost - owned, key,
            GameboardTexts::Get("InsufficientTripleReplayCommodityVeo", "restart the turn",
                "Shown as the action text when the user doesn't have enough inventory to restart the turn"),
            "BonusRollStore");
        return;
    }
    GameboardAlert alert;
    alert.IsError = true;
    alert.Message = GameboardTexts::Get("TripleReplayFailed", "Using Triple Replay failed. Please try again.",
        "This message is called when a user tries to use the Triple Replay feature but something goes wrong on the "
        "server call.");
    presenter->ShowAlert(alert);
}

// ---- the forfeit

void EventGameTurnSubmitter::OnAcceptForfeit()
{
    auto* presenter = Presenter();
    auto release = presenter ? presenter->ReserveBusyIndicator("") : std::function<void()>();
    // The cached turn goes before the request is sent, so it is gone whether or not the forfeit
    // succeeds.
    if (auto* games = GamesManager(); games && GameData() && GameData()->GameId())
        games->RemoveCachedGameTurnDtos(*GameData()->GameId());
    auto onReply = [self = Self(), release](const Response<GameEventResponse>* reply) {
        // A reply with an error, no success or no data is reported as a failed forfeit. A null
        // reply matches neither branch: it shows no message and just releases the busy indicator.
        if (reply && (reply->Error || !reply->IsSuccess || !reply->Data)) {
            self->HandleForfeitErrorMessage(reply->Error);
        } else if (reply) {
            const auto& response = reply->Data;
            if (const auto data = self->ModesGameData()) {
                data->UpdateGameData(response->Game);
                DomainEvents::Raise(GameDataUpdateEvent(self->GameData(), GameDataUpdateContext::Forfeit));
            }
            // The overlay goes through the action queue so that it takes its turn behind actions
            // already waiting there. The lambda holds the submitter and the reply until then.
            auto show = [self, response] { self->RaiseGameOver(response, true); };
            if (auto* sequencer = CommonServiceFactory::GetSeam<IGameboardActionSequencer>())
                sequencer->QueueAction(IGameTypeTurnSubmissionFlow::ShowEndOfGameOverlayName, show);
            else
                show();
        }
        // The busy indicator goes in every case, also when no reply came.
        if (release)
            release();
    };
    // Calling the handler with null when there is no manager is what closes the busy indicator
    // reserved above.
    if (auto* modes = Modes())
        modes->Forfeit(EventType(), EventId(), onReply);
    else
        onReply(nullptr);
}

} // namespace ruvo
