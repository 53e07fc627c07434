/*
 * Carries the state and player messages that turn submitters have in common. Derived submitters
 * bracket a submission with SetCurrentlySubmittingTurn, which raises the start and end events, and
 * call the error handlers when a turn or forfeit is refused. Alerts go through the presenter,
 * which is looked up at each use and may be missing; the other work goes on without it. The game
 * data can be swapped at any time by a GameDataUpdateEvent, so it is read from the member when
 * needed. DefaultTurnSubmitter passes null game data, which turns the shared flag and event logic
 * into no-ops.
 */
#include "game/gameboard/AbstractTurnSubmitter.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/model/SubmittedDazu.h"
#include "game/rules/LocalRollService.h"
#include "services/core/DomainEvents.h"
#include "services/network/LoggedInUser.h"

#include <algorithm>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TurnSubmitter");
}

// Turn-error codes the alerts tell apart.
constexpr std::int32_t GameExpiredCode = 6014;

} // namespace

AbstractTurnSubmitter::AbstractTurnSubmitter(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
    : _gameData(std::move(gameData))
    , _gameEventData(std::move(gameEventData))
{
    // The handler captures a plain this, so it must be unregistered before the submitter is
    // destroyed. The handle is copied into the function that does so.
    auto handle
        = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(std::function<void(const GameDataUpdateEvent&)>(
            [this](const GameDataUpdateEvent& event) { UpdateGameData(event); }));
    _unregisterGameDataHandler = [handle] { DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handle); };
}

AbstractTurnSubmitter::~AbstractTurnSubmitter()
{
    // Virtual calls do not reach derived classes from a base destructor, so a derived Dispose
    // override is not run here; its cleanup has to happen earlier.
    AbstractTurnSubmitter::Dispose();
}

void AbstractTurnSubmitter::Dispose()
{
    // The member is emptied before the call, so the destructor's Dispose after the board's own
    // finds nothing left to unregister.
    if (auto unregister = std::exchange(_unregisterGameDataHandler, nullptr)) {
        unregister();
    }
}

void AbstractTurnSubmitter::UpdateGameData(const GameDataUpdateEvent& event)
{
    // A submitter without game data does not adopt any from an event, which keeps the inert
    // submitter inert.
    if (!_gameData || !event.GameData || event.GameData == _gameData) {
        return;
    }
    // Games are matched by id, not by pointer, because a refresh brings a new object for the same
    // game.
    if (event.GameData->GameId() == _gameData->GameId()) {
        _gameData = event.GameData;
    }
}

void AbstractTurnSubmitter::SetCurrentlySubmittingTurn(bool value)
{
    if (value == _isSubmittingTurn || !_gameData) {
        return;
    }
    // The flag changes before the event is raised, so a handler that asks IsSubmittingTurn sees
    // the new state. The same holds for the fake-turn flag, cleared ahead of the end event.
    SetIsSubmittingTurn(value);
    if (value) {
        DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(GameIdText()));
    } else {
        _isPlayingFakeTurn = false;
        DomainEvents::Raise(TurnSubmitEndEvent::GetInstance(GameIdText()));
    }
}

std::string AbstractTurnSubmitter::GameIdText() const
{
    return _gameData ? _gameData->GameId().value_or(std::string()) : std::string();
}

IGameboardPresenter* AbstractTurnSubmitter::Presenter()
{
    return CommonServiceFactory::GetSeam<IGameboardPresenter>();
}

IGameboardGamesManager* AbstractTurnSubmitter::GamesManager()
{
    return CommonServiceFactory::GetServiceIfExists<IGameboardGamesManager>();
}

// Works on the low eight bytes: a shorter input counts as zero in its missing high bytes, and
// bytes after the eighth are dropped. For example {0xFF, 0x00} reads as 255, becomes 256 and
// returns {0x00, 0x01, 0, 0, 0, 0, 0, 0}. Eight bytes of 0xFF wrap round to eight zeros.
std::vector<std::uint8_t> AbstractTurnSubmitter::NextTimestamp(
    const std::optional<std::vector<std::uint8_t>>& timestamp)
{
    std::uint64_t value = 0;
    if (timestamp) {
        for (std::size_t i = 0; i < timestamp->size() && i < 8; ++i) {
            // The cast comes before the shift because shifts of up to 56 bits do not fit in an
            // int.
            value |= static_cast<std::uint64_t>((*timestamp)[i]) << (8 * i);
        }
    }
    ++value;
    std::vector<std::uint8_t> bytes(8);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

void AbstractTurnSubmitter::SubmitForfeit()
{
    auto alert = GameboardTexts::ForfeitConfirmation();
    const bool isGiftingGame = _gameData && _gameData->IsGiftingGame();
    const auto player1 = _gameData ? _gameData->Player1() : nullptr;
    const auto userId = ILoggedInUser::Current();
    alert.CustomType
        = isGiftingGame ? GameboardAlert::CustomAlertType::GiftForfeit : GameboardAlert::CustomAlertType::Default;
    alert.CustomData["IsGiftGameForfeit"] = isGiftingGame;
    // True also when player one or the logged-in user is unknown, since the test asks whether the
    // user is provably player one.
    alert.CustomData["IsGiftGameRecipientPlayer"] = !player1 || !userId || player1->UserId() != *userId;
    // The confirmation may outlive the board: the submitter stays until the player answers.
    alert.OnAccept = [self = shared_from_this()] { self->OnAcceptForfeit(); };
    // Without a presenter nobody can accept, so the forfeit does not go ahead.
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    } else {
        Log()->Warn("SubmitForfeit: no presenter to confirm the forfeit");
    }
}

void AbstractTurnSubmitter::HandleSubmitTurnErrorMessage(
    const ErrorPtr& error, std::function<void()> dismissHandler, bool turnCountIncremented)
{
    // A missing error is reported as code 0 and takes the general path below.
    const std::int32_t code = error ? error->ErrorCode : 0;
    GameboardAlert alert;
    alert.IsError = true;
    alert.OnDismiss = std::move(dismissHandler);
    if (code == GameExpiredCode) {
        alert.Title = GameboardTexts::GameExpiredErrorTitle();
        alert.Message = GameboardTexts::GameExpiredErrorMessage();
        if (auto* presenter = Presenter()) {
            presenter->ShowAlert(alert);
        }
        // An expired game stops here, before UnableToSubmitTurnEvent is raised.
        return;
    }
    Log()->Warn("error.ErrorCode" + std::to_string(code));
    alert.Title = GameboardTexts::Get("SubmitTurnError", "Unable to Submit Turn",
        "Shown when there is a server error submitting a turn from the game board");
    alert.Message = GameboardTexts::GetFormatted("SubmitTurnErrorMessage",
        "We ran into an error while submitting your turn. Please try again in a moment. ({0})",
        "This message is called when an error is received while submitting a turn. {0} is the received error code.",
        code);
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    }
    UnableToSubmitTurnEvent event;
    event.GameId = GameIdText();
    const auto device = _gameData ? _gameData->DevicePlayer() : nullptr;
    const auto state = device ? device->GetGameStateBase() : nullptr;
    // Both cases name the refused turn: with four turns played and no increment yet, 4 + 1 gives
    // 5; once the count has been raised to 5, 5 + 0 gives 5 again. Without a state the count
    // starts from 0.
    event.TurnNumber = (state ? state->TurnCount() : 0) + (turnCountIncremented ? 0 : 1);
    event.GameType = _gameData ? _gameData->GameType() : GameType::None;
    event.EventType = _gameEventData ? _gameEventData->EventType : GameEventType::None;
    event.ErrorCode = code;
    DomainEvents::Raise(event);
}

void AbstractTurnSubmitter::HandleForfeitErrorMessage(const ErrorPtr& error)
{
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(GameboardTexts::ForfeitError(error ? error->ErrorCode : 0));
    }
}

// Changes the device player's copy in place and does nothing when there is no device player.
void AbstractTurnSubmitter::PrepareSubmissionGameData(
    const TurnData& turnData, RollCategory rollCategory, int score, int quintaraBonus)
{
    const auto device = _gameData ? _gameData->DevicePlayer() : nullptr;
    if (!device) {
        return;
    }
    // A stand-in for the server's next queue until the reply's game replaces the copy.
    device->SetRolledDazu(LocalRollService::GenerateNewRolledDazu());
    std::vector<std::int32_t> dice;
    if (const auto roll = turnData.CurrentRoll()) {
        for (const auto& die : roll->Ruvo) {
            // At most five dice are recorded; a null die is kept as 0 so that the others hold
            // their positions.
            if (dice.size() == 5) {
                break;
            }
            dice.push_back(die ? die->Value : 0);
        }
    }
    // The bonus is folded into the cell: a score of 50 with a bonus of 100 is stored as 150, both
    // in the last roll and on the board.
    const int points = score + quintaraBonus;
    // A category without a cell id leaves the previous last roll in place.
    if (const auto cellId = StaticGameboard::CategoryToCellId(rollCategory)) {
        device->LastRoll = std::make_shared<LastRollDtoSubmittedDazu>(*cellId, _gameData->GameLayout(), points, dice);
    }
    if (const auto player = std::dynamic_pointer_cast<PlayerDtoClientPlayerData>(device)) {
        auto& board = player->GameState()->ClientGameState()->GameBoard;
        const auto index = static_cast<std::size_t>(rollCategory);
        // The category value doubles as the board index, so its order must match the board's; one
        // outside the board writes nothing.
        if (board && index < board->size()) {
            (*board)[index] = points;
        }
    }
}

// ---- the inert submitter

DefaultTurnSubmitter::DefaultTurnSubmitter()
    : AbstractTurnSubmitter(nullptr)
{ }

// Takes the name of the calling method, for the log.
void DefaultTurnSubmitter::Unsupported(const char* operation)
{
    // Without game data the flag does not move and nothing is raised.
    SetCurrentlySubmittingTurn(true);
    SetCurrentlySubmittingTurn(false);
    Log()->Error(std::string("DefaultTurnSubmitter.") + operation + ": this board's game type has no submitter");
}

void DefaultTurnSubmitter::SubmitTurn(const TurnData& /*turnData*/, int cellId, int /*score*/, int /*bonus*/,
    const std::optional<std::vector<std::int32_t>>& /*submittedIndices*/)
{
    Unsupported("SubmitTurn");
    Log()->Error("DefaultTurnSubmitter.SubmitTurn: the turn on cell " + std::to_string(cellId) + " was not sent");
    // The player must not believe the turn was played.
    GameboardAlert alert;
    alert.IsError = true;
    alert.Title = GameboardTexts::Get("SubmitTurnError", "Unable to Submit Turn",
        "Shown when there is a server error submitting a turn from the game board");
    alert.Message = GameboardTexts::Get("UnsupportedGameTurnErrorMessage",
        "This game can't be played in this version of the app. Please update the app and try again.",
        "Shown when a turn is played on a board that this version of the app cannot submit.");
    // The alert is shown directly and not through HandleSubmitTurnErrorMessage, so no
    // UnableToSubmitTurnEvent is raised and no dismiss handler is attached.
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    }
}

void DefaultTurnSubmitter::DebugSubmitTurn(
    const TurnData& turnData, int cellId, int score, int bonus, GameAutoplayMode /*autoplayMode*/)
{
    // A debug turn ends in the same alert as a real one; the autoplay mode plays no part.
    SubmitTurn(turnData, cellId, score, bonus, std::nullopt);
}

// Replaces the base's confirmation dialog: the player is asked nothing and the request ends in the
// log.
void DefaultTurnSubmitter::SubmitForfeit()
{
    Unsupported("SubmitForfeit");
}

void DefaultTurnSubmitter::SubmitTripleReplay()
{
    Unsupported("SubmitTripleReplay");
}

} // namespace ruvo
