/*
 * Sends the server actions of event games and turns their replies into callbacks, log warnings and
 * local inventory changes. An operation builds a request, passes it to Queue and leaves behind a
 * handler that owns copies of what it needs, so most replies are handled without the component.
 * UpdateTournaments is the exception: its handler writes members and therefore checks _alive
 * first. Debits come in two orders: DoOver spends before sending, while the other paid actions
 * spend after a valid reply. Separately, a coroutine begun in Start fills the list of playable
 * game-mode types once the feature service has refreshed.
 */
#include "game/modes/GameModesManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/DoOverStatusModel.h"
#include "core/games/GameDtoV2.h"
#include "core/games/PlayTurnRequestV2.h"
#include "core/games/TrackIndicesRequest.h"
#include "core/live_events/GameEventResponse.h"
#include "core/live_events/GameEventStartRequest.h"
#include "game/gameboard/GameEventTypeExtensions.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GamesManager.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/TurnData.h"
#include "game/modes/GameModesCollaborators.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureService.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/network/routes/EventGamesNetworkRequestFactory.h"

#include <algorithm>
#include <span>

namespace ruvo {

namespace {

using Factory = EventGamesNetworkRequestFactory;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GameModesManager");
}

// The features that unlock the gated game-mode types.
struct GatedGameModeType {
    const char* Feature;
    const char* GameModeType;
};
// Pairs a feature name with the type it unlocks. EnableGatedGameModeTypes walks this table once,
// so a new gated type needs only a row here.
constexpr GatedGameModeType GatedGameModeTypes[] = {
    {"GameModeSolitaire", GameModesManager::SolitaireGameModeType},
    {"GameModeStars", GameModesManager::StarsGameModeType},
    {"Harvest", GameModesManager::HarvestGameModeType},
};

std::string TypeText(GameEventType eventType)
{
    return GameEventTypeExtensions::AsString(eventType);
}

// A reply can fail through IsSuccess alone and carry no error, so a null error still has to give a
// printable text.
std::string ErrorText(const ErrorPtr& error)
{
    return error ? error->ToString() : std::string("unknown error");
}

// The valid-data rule: a reply that succeeded and carries data. Anything else is logged as the
// operation's message followed by what was wrong.
bool IsValid(const Response<GameEventResponse>& reply, const std::string& message)
{
    // Either sign of failure is enough. When IsSuccess is false but no error came, the warning
    // shows code 0 and an empty text.
    if (reply.Error || !reply.IsSuccess) {
        const auto code = reply.Error ? std::to_string(reply.Error->ErrorCode) : std::string("0");
        const auto text = reply.Error ? reply.Error->Message.value_or("") : std::string();
        Log()->Warn(message + ", ErrorCode: " + code + " - " + text);
        return false;
    }
    // A successful reply may still lack data. Rejecting it here lets callers dereference Data
    // after a true result.
    if (!reply.Data) {
        Log()->Warn(message + ", Data Was Null.");
        return false;
    }
    return true;
}

// Mirrors the server's debit of a paid action in the cached inventory.
void SpendLocally(const std::string& commodityKey, std::int32_t quantity)
{
    // Free actions end here: a missing key or a cost of zero or less changes nothing, so callers
    // need not test the price first.
    if (commodityKey.empty() || quantity <= 0)
        return;
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
        // The adjustment is a signed change, so spending 3 passes -3. An error is only logged,
        // because the action itself has already succeeded by the time this runs.
        if (auto error = inventory->AdjustInventoryLocally(commodityKey, -quantity))
            Log()->Warn("Could not mirror the spending of " + commodityKey + ": " + error->ToString());
    }
}

void Queue(const Factory::RouteRequest& request)
{
    NetworkService::QueueNetworkRequest(request);
}

// A reply handler that hands the caller the reply's data, or none after the warning.
Factory::EventCallback DataOrNone(std::string message, IGameboardGameModes::ReplyCallback callback,
    std::function<void(const GameEventResponse&)> onValid = {})
{
    // Takes ownership of the message and both functions, as the reply arrives after the calling
    // operation has returned.
    return [message = std::move(message), callback = std::move(callback), onValid = std::move(onValid)](
               const Response<GameEventResponse>& reply) {
        // The onValid step runs before the callback, so a caller that reads the inventory in its
        // callback finds the debit already applied. The callback runs for a failed reply too, with
        // null, unless it is empty.
        const bool valid = IsValid(reply, message);
        if (valid && onValid)
            onValid(*reply.Data);
        if (callback)
            callback(valid ? reply.Data : nullptr);
    };
}

std::string CountsOf(const TurnData& turnData)
{
    // A null roll counts as a roll but adds no dice: five dice, a null and five dice give "3
    // rolls, 10 dice".
    std::size_t dice = 0;
    for (const auto& roll : turnData.Rolls())
        dice += roll ? roll->ToRollsList().size() : 0;
    return std::to_string(turnData.Rolls().size()) + " rolls, " + std::to_string(dice) + " dice";
}

// An out-of-sequence turn is reported for diagnosis by ids and counts only: the whole game would put
// the player's queue of coming dice into the log.
void ReportTurnMismatch(GameEventType eventType, const std::string& eventId, int cellId, const TurnData& turnData,
    const std::optional<std::string>& gameId, std::int32_t turnNumber)
{
    // The name stays empty for other event types and when no name provider is found; the ids in
    // the warnings still identify the game.
    std::string name;
    if (const auto* names = CommonServiceFactory::GetSeam<IEventGameModeNames>();
        names && (eventType == GameEventType::VictoryRush || eventType == GameEventType::TournamentsX))
        name = names->GameModeName(eventType, eventId);
    Log()->Warn("Out of Turn Name: " + name + ", Id: " + eventId);
    Log()->Warn("Out of Turn Submitted Cell Id: " + std::to_string(cellId) + ", Game Id: " + gameId.value_or("")
        + ", Turn Number: " + std::to_string(turnNumber) + ", TurnData: " + CountsOf(turnData));
}

} // namespace

const std::vector<std::string>& GameModesManager::AlwaysEnabledGameModeTypes()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const std::vector<std::string> types = {"multiplier_match", "lightning_round", "new_scores", "puzzle",
        "wackee_quintara", "quintara_classic", "quintara_bingo"};
    return types;
}

GameModesManager::GameModesManager() = default;
GameModesManager::~GameModesManager() = default;

void GameModesManager::Awake()
{
    // The component must already be owned by a shared_ptr, or shared_from_this throws. The four
    // registrations share that ownership and lead to the same object; OnDestroy has to undo the
    // same four.
    auto self = std::static_pointer_cast<GameModesManager>(shared_from_this());
    CommonServiceFactory::Register<GameModesManager>(self);
    CommonServiceFactory::Register<IGameboardGameModes>(self);
    CommonServiceFactory::Register<IEventGameModes>(self);
    CommonServiceFactory::Register<IGameModesRollTracking>(self);
}

void GameModesManager::Start()
{
    StartCoroutine(EnableGatedGameModeTypes());
}

void GameModesManager::OnDestroy()
{
    *_alive = false;
    // Only the registered instance removes the entries. Without this test, destroying an instance
    // that had been replaced would take away its successor's registrations.
    if (CommonServiceFactory::GetServiceIfExists<GameModesManager>() == this) {
        CommonServiceFactory::Unregister<GameModesManager>();
        CommonServiceFactory::Unregister<IGameboardGameModes>();
        CommonServiceFactory::Unregister<IEventGameModes>();
        CommonServiceFactory::Unregister<IGameModesRollTracking>();
    }
}

engine::Routine GameModesManager::EnableGatedGameModeTypes()
{
    // Assigned before the first wait, so the ungated types do not depend on the feature service
    // ever becoming ready.
    _enabledGameModeTypes = AlwaysEnabledGameModeTypes();
    // Decided once per process: later feature changes do not alter the list.
    auto refreshed = [] {
        // Looked up anew on each check, so a feature service that is registered late is still
        // found.
        const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
        return features && features->HasRefreshed();
    };
    while (!refreshed())
        co_await engine::WaitForNextFrame {};
    const auto& features = CommonServiceFactory::GetService<FeatureService>();
    // Appends to the ungated types. A gated type is therefore refused until the refresh has been
    // seen, even if its feature is on.
    for (const auto& gated : GatedGameModeTypes) {
        if (features.HasFeature(gated.Feature))
            _enabledGameModeTypes.emplace_back(gated.GameModeType);
    }
}

bool GameModesManager::IsGameModeTypeEnabled(const std::string& gameModeTypeId) const
{
    if (std::find(_enabledGameModeTypes.begin(), _enabledGameModeTypes.end(), gameModeTypeId)
        != _enabledGameModeTypes.end())
        return true;
    // The refusal logs whether features had refreshed, which separates a gated type asked for too
    // early from one whose feature is off.
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    Log()->Warn("Game mode type " + gameModeTypeId + " not enabled. Feature service refreshed is "
        + (features && features->HasRefreshed() ? "True" : "False") + ".");
    return false;
}

// ---- event-game operations

void GameModesManager::GetEventGame(GameEventType eventType, const std::string& eventId, ReplyCallback callback)
{
    // The handler comes from DataOrNone without a validity step: fetching a game costs nothing, so
    // there is no debit to mirror.
    Queue(Factory::GetEventGame(eventType, eventId,
        DataOrNone(
            "Failed to get game for " + TypeText(eventType) + " event with EventID:" + eventId, std::move(callback))));
}

void GameModesManager::CreateEventGame(GameEventType eventType, const std::string& eventId,
    std::shared_ptr<GameEventStartRequest> startGameRequest, CreateCallback callback)
{
    // Key and cost are copied out first because the request is moved into the factory call below.
    // A null request or absent fields give an empty key and 0, which SpendLocally ignores.
    const std::string key = startGameRequest ? startGameRequest->ExpectedEntryCommodityKey.value_or("") : "";
    const std::int32_t cost = startGameRequest ? startGameRequest->ExpectedEntryCost.value_or(0) : 0;
    auto message = "Failed to create a game for " + TypeText(eventType) + " event, with Event ID: " + eventId;
    Queue(Factory::StartEventGame(eventType, eventId, std::move(startGameRequest),
        [message = std::move(message), key, cost, callback = std::move(callback)](
            const Response<GameEventResponse>& reply) {
            // The error is passed along with the data. A successful reply without data gives the
            // callback null for both, so a caller must test the data and not rely on the error
            // alone.
            const bool valid = IsValid(reply, message);
            if (valid)
                SpendLocally(key, cost);
            if (callback)
                callback(valid ? reply.Data : nullptr, reply.Error);
        }));
}

void GameModesManager::EventGameSubmitTurn(GameEventType eventType, const std::string& eventId,
    const TurnData& turnData, int cellId, const std::shared_ptr<GameDtoV2>& game, EventReplyCallback callback,
    bool disableRollValidation, std::optional<std::vector<std::int32_t>> submittedIndices)
{
    // The turn number is read through game->Player->State, so the whole chain is checked before a
    // request is built.
    if (eventId.empty() || !game || !game->Player || !game->Player->State) {
        // Nothing can be sent; the caller is told rather than left waiting for a reply.
        Log()->Warn("Failed to submit turn for " + TypeText(eventType)
            + " event: no event id or no state of the device player, Event Id: " + eventId);
        // This refusal is a local object and its address goes to the callback, so the callback
        // must not keep the pointer after it returns.
        const auto refusal = Response<>::Failure<GameEventResponse>(std::make_shared<Error>(
            *Errors::General::ParameterValidationFailed(), std::string_view("no event id or no player state")));
        if (callback)
            callback(&refusal);
        return;
    }

    auto request = std::make_shared<PlayTurnRequestV2>();
    auto rolls = turnData.ToJaggedArray();
    // Marks the dice of the final roll as kept and leaves earlier rolls with the flags they had.
    // With two rolls, only the second is changed. The test also avoids calling back() on a turn
    // without rolls.
    if (!rolls.empty()) {
        for (auto& die : rolls.back())
            die.Kept = true;
    }
    request->GameId = game->GameId;
    // The number comes from the state held now. The handler below captures the same value, so a
    // mismatch report shows what was sent even if the game has moved on by then.
    request->TurnNumber = game->Player->State->TurnCount;
    request->GameCellId = cellId;
    request->Rolls = std::move(rolls);
    request->DisableRollValidation = disableRollValidation;
    request->SubmittedIndices = std::move(submittedIndices);

    // The request is passed without a move because the handler's capture list reads
    // request->TurnNumber in the same call, and C++ does not fix the order in which arguments are
    // evaluated. The handler also copies the turn data for a possible mismatch report.
    Queue(Factory::PlayEventGameTurn(eventType, eventId, request,
        [eventType, eventId, cellId, turnData, gameId = game->GameId, turnNumber = request->TurnNumber,
            callback = std::move(callback)](const Response<GameEventResponse>& reply) {
            if (reply.Error || !reply.IsSuccess) {
                Log()->Warn("Failed to submit for game in: " + TypeText(eventType)
                    + ", Turn Error: " + ErrorText(reply.Error) + ", Event Id: " + eventId);
                // An out-of-sequence turn adds two more warnings to the general one. The caller
                // still gets the failed reply and decides how to recover.
                if (reply.Error && reply.Error->ErrorCode == TurnMismatchErrorCode)
                    ReportTurnMismatch(eventType, eventId, cellId, turnData, gameId, turnNumber);
            }
            if (callback)
                callback(&reply);
        }));
}

void GameModesManager::DoOver(GameEventType eventType, const std::string& eventId,
    const std::shared_ptr<ClientPlayerData>& devicePlayer, EventReplyCallback callback)
{
    // Stays 0 for a do-over that is not paid for: no status is known, FreeNumberAvailable is not
    // 0, or a global free do-over applies. With none available, no global one and a cost of 3, the
    // request carries 3.
    std::int32_t bonusRollsSpent = 0;
    const auto status = devicePlayer ? devicePlayer->DoOverStatus() : nullptr;
    if (status && status->FreeNumberAvailable == 0 && !status->HasGlobalFreeDoOver) {
        bonusRollsSpent = status->Cost;
        const auto key = status->CostCommodityKey.value_or("");
        // With an empty key the cost still goes into the request, but no local debit is made.
        if (!key.empty()) {
            auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
            // A missing inventory service is treated as insufficient funds, so a do-over priced in
            // a commodity is not sent unless its debit succeeded.
            const auto error = inventory ? inventory->AdjustInventoryLocally(key, -status->Cost)
                                         : Errors::Economy::InsufficientFunds();
            if (error) {
                Log()->Error(error->Message.value_or(error->ToString()));
                // A null pointer tells the caller that nothing was sent. After sending, the
                // callback gets a pointer to the reply, even a failed one.
                if (callback)
                    callback(nullptr);
                return;
            }
        }
    }
    Queue(Factory::EventGameDoOver(eventType, eventId, bonusRollsSpent,
        [callback = std::move(callback)](const Response<GameEventResponse>& reply) {
            // Success here also requires a game in the data. A reply without one raises the
            // failure event, although the callback still receives it unchanged.
            if (!reply.Error && reply.IsSuccess && reply.Data && reply.Data->Game) {
                DomainEvents::Raise(PreTripleReplayUsedEvent::Instance());
                DomainEvents::Raise(TripleReplayUsedEvent::Instance());
                // Turns cached under this game id describe play from before the do-over, so they
                // are dropped before the caller continues.
                if (auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
                    games && reply.Data->Game->GameId)
                    games->RemoveCachedGameTurnDtos(*reply.Data->Game->GameId);
            } else {
                DomainEvents::Raise(TripleReplayFailedEvent::Instance());
            }
            if (callback)
                callback(&reply);
        }));
}

void GameModesManager::Forfeit(GameEventType eventType, const std::string& eventId, EventReplyCallback callback)
{
    auto message = "Failed to forfeit " + TypeText(eventType) + " game, Event ID: " + eventId;
    Queue(Factory::ForfeitEventGame(eventType, eventId,
        [message = std::move(message), callback = std::move(callback)](const Response<GameEventResponse>& reply) {
            // Called only for its warning; the result is ignored because the caller receives the
            // reply either way.
            IsValid(reply, message);
            if (callback)
                callback(&reply);
        }));
}

void GameModesManager::EndEventGame(GameEventType eventType, const std::string& eventId, ReplyCallback callback)
{
    auto message = "Failed to end " + TypeText(eventType) + " game, Event ID: " + eventId;
    Queue(Factory::EndEventGame(eventType, eventId,
        [message = std::move(message), callback = std::move(callback)](const Response<GameEventResponse>& reply) {
            // The warning is logged even without a callback, since IsValid is evaluated first.
            if (IsValid(reply, message) && callback)
                callback(reply.Data);
        }));
}

void GameModesManager::EventGameTrackIndices(GameEventType eventType, const std::string& eventId,
    std::int32_t turnCount, std::int32_t rollCount, std::optional<std::vector<std::int32_t>> burnedIndices,
    std::optional<std::vector<std::int32_t>> seenIndices, std::function<void(const Response<>&)> callback)
{
    // Returns without running the callback, so a caller must not wait for it when the id may be
    // empty.
    if (eventId.empty())
        return;
    // The optional index lists are moved in as they are, so an absent list stays distinct from an
    // empty one in the request object.
    auto request = std::make_shared<TrackIndicesRequest>();
    request->TurnNumber = turnCount;
    request->RollNumber = rollCount;
    request->IndicesSeen = std::move(seenIndices);
    request->IndicesBurned = std::move(burnedIndices);
    auto message = "Failed to submit indices for event: " + TypeText(eventType) + ", Event Id: " + eventId;
    Queue(Factory::TrackIndicesForEventGame(eventType, eventId, std::move(request),
        [message = std::move(message), callback = std::move(callback)](const Response<>& reply) {
            // This reply type is judged only by its error and success flag; unlike the game
            // replies, it is not tested for data.
            if (reply.Error || !reply.IsSuccess) {
                Log()->Warn(message + ", ErrorCode: " + ErrorText(reply.Error));
                return;
            }
            if (callback)
                callback(reply);
        }));
}

void GameModesManager::EventGameTrackIndices(const TrackDevicePlayerRollEvent& roll)
{
    // A roll without current indices has nothing to report. The indices serve only as this test;
    // what gets sent are the burned and seen lists.
    if (!roll.CurrentRollIndices)
        return;
    // The event's GameId is passed as the event id, so the empty-id check in the other overload
    // applies to it. No callback is given, and a failure shows only in the log.
    EventGameTrackIndices(
        roll.EventType, roll.GameId, roll.TurnCount, roll.RollCount(), roll.BurnedIndices, roll.SeenIndices, nullptr);
}

void GameModesManager::SolitaireDraw(GameEventType eventType, const std::string& eventId, int cellId, int costQuantity,
    const std::string& costKey, ReplyCallback callback)
{
    // The price is captured for the local debit only and is not an argument of the request.
    // Quantity comes before key in this signature, while StarsNudge takes the key first.
    Queue(Factory::SolitaireDraw(eventType, eventId, cellId,
        DataOrNone("Failed to draw in the solitaire game for " + TypeText(eventType) + " event with EventID:" + eventId,
            std::move(callback),
            [costKey, costQuantity](const GameEventResponse&) { SpendLocally(costKey, costQuantity); })));
}

void GameModesManager::StarsRespin(GameEventType eventType, const std::string& eventId, ReplyCallback callback)
{
    // There is no price among the parameters, so a valid reply leaves the cached inventory alone.
    Queue(Factory::StarsRespin(eventType, eventId,
        DataOrNone("Failed to respin for a stars game in " + TypeText(eventType) + ", Event Id: " + eventId,
            std::move(callback))));
}

void GameModesManager::StarsNudge(GameEventType eventType, const std::string& eventId, int column,
    const std::string& costKey, int costQuantity, ReplyCallback callback)
{
    // The column goes into both the request and the warning. The debit waits for a valid reply, so
    // a failed nudge leaves the cached balance as it was.
    Queue(Factory::StarsNudge(eventType, eventId, column,
        DataOrNone("Failed to nudge for a stars game in " + TypeText(eventType) + ", Event Id: " + eventId
                + ", Column Index: " + std::to_string(column),
            std::move(callback),
            [costKey, costQuantity](const GameEventResponse&) { SpendLocally(costKey, costQuantity); })));
}

void GameModesManager::StarsBuyTurns(GameEventType eventType, const std::string& eventId,
    const std::string& commodityKey, int quantity, ReplyCallback callback)
{
    // Here quantity is the amount of the commodity spent, not a number of turns. Neither it nor
    // the key is passed to the request; both serve the local debit.
    Queue(Factory::StarsBuyTurns(eventType, eventId,
        DataOrNone("Failed to buy turns for a stars game in " + TypeText(eventType) + ", Event ID: " + eventId,
            std::move(callback),
            [commodityKey, quantity](const GameEventResponse&) { SpendLocally(commodityKey, quantity); })));
}

void GameModesManager::CheckEndOfGameWarning(GameEventType eventType, std::function<void()> onDismissed)
{
    EventEndedAlert alert;
    // Family games have their own art and texts. Any other event type, Victory Rush included,
    // falls through to the tournament wording with the standard art.
    if (eventType == GameEventType::FamilyGames) {
        alert.Style = EventEndedAlert::Art::GameNight;
        alert.TitleKey = "GamesNightEndOfQuestPopupTitle";
        alert.TitleDefault = "GAME OVER";
        alert.TitleComment = "Title shown on the Games Night end of quest popup.";
        alert.MessageKey = "GamesNightEndOfQuestPopupMessage";
        alert.MessageDefault = "This game has now ended and will be moved to processing. Please come back later to "
                               "see your family's results.";
        alert.MessageComment = "Message shown on the Games Night end of quest popup.";
    } else {
        alert.TitleKey = "TournamentXExpiredTitle";
        alert.TitleDefault = "Tournament Ended";
        alert.TitleComment = "Shown as the title of a popup message when user submits a turn to an expired tournament";
        alert.MessageKey = "TournamentXExpiredMessage";
        alert.MessageDefault = "Oops... The tournament has already ended.";
        alert.MessageComment = "Shown as the body of a popup message when user submits a turn to an expired tournament";
    }
    auto* alerts = CommonServiceFactory::GetSeam<IEventEndedAlerts>();
    if (!alerts) {
        if (onDismissed)
            onDismissed();
        return;
    }
    // Moved only after the early return above, which still needs to call onDismissed itself. From
    // here on the presenter owns the alert and the function in it.
    alert.OnDismiss = std::move(onDismissed);
    alerts->ShowEventEndedAlert(std::move(alert));
}

// ---- tournaments

void GameModesManager::UpdateTournaments(std::function<void()> completion)
{
    // Drops the call instead of queuing it, so a caller that needs its completion should look at
    // IsUpdating first.
    if (_isUpdating)
        return;
    // Raised before the request is queued, so a second call made while the reply is pending is
    // turned away.
    _isUpdating = true;
    const auto& routes = CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>();
    Queue(routes.GetTournamentsX([this, alive = std::weak_ptr<bool>(_alive), completion = std::move(completion)](
                                     const Response<TournamentXPlayerResponse>& reply) {
        // The handler uses this, and the component holds the only strong reference to _alive. Once
        // the component is destroyed the weak pointer has expired, and the handler leaves before
        // touching a member.
        if (alive.expired())
            return;
        // A failed or empty reply keeps the previous tournaments. A reply whose data has no list
        // replaces them with an empty one.
        if (reply.Error || !reply.IsSuccess)
            Log()->Warn("Failed to get tournaments X for user: " + ErrorText(reply.Error));
        else if (!reply.Data)
            Log()->Warn("Failed to get tournaments X: No response");
        else
            _tournaments = reply.Data->Tournaments.value_or(std::vector<std::shared_ptr<TournamentXDto>> {});
        // Lowered after failures too, or no later refresh could start. It comes before the
        // completion so that the completion may itself ask for another refresh.
        _isUpdating = false;
        if (completion)
            completion();
    }));
}

void GameModesManager::AutoCompleteGame(const std::string& tournamentId, GameAutoplayMode mode,
    std::function<void(std::shared_ptr<TournamentXGameResponse>)> callback)
{
    const auto& routes = CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>();
    Queue(routes.AutoCompleteTournamentXByTournamentId(tournamentId, mode,
        [tournamentId, callback = std::move(callback)](const Response<TournamentXGameResponse>& reply) {
            // Both failure paths log and return without running the callback, so a caller that
            // shows progress needs its own way to end it.
            if (reply.Error || !reply.IsSuccess) {
                Log()->Warn("Failed to auto complete a tournament Error: " + ErrorText(reply.Error)
                    + " tournament Id: " + tournamentId);
                return;
            }
            if (!reply.Data) {
                Log()->Warn("Failed to create a tournament: No Data " + tournamentId);
                return;
            }
            if (callback)
                callback(reply.Data);
        }));
}

} // namespace ruvo
