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
constexpr std::int32_t GameNotPlayableCode = 6003;

} // namespace

AbstractTurnSubmitter::AbstractTurnSubmitter(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData)
    : _gameData(std::move(gameData))
    , _gameEventData(std::move(gameEventData))
{
    auto handle
        = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(std::function<void(const GameDataUpdateEvent&)>(
            [this](const GameDataUpdateEvent& event) { UpdateGameData(event); }));
    _unregisterGameDataHandler = [handle] { DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handle); };
}

AbstractTurnSubmitter::~AbstractTurnSubmitter()
{
    AbstractTurnSubmitter::Dispose();
}

void AbstractTurnSubmitter::Dispose()
{
    if (auto unregister = std::exchange(_unregisterGameDataHandler, nullptr)) {
        unregister();
    }
}

void AbstractTurnSubmitter::UpdateGameData(const GameDataUpdateEvent& event)
{
    if (!_gameData || !event.GameData || event.GameData == _gameData) {
        return;
    }
    if (event.GameData->GameId() == _gameData->GameId()) {
        _gameData = event.GameData;
    }
}

void AbstractTurnSubmitter::SetCurrentlySubmittingTurn(bool value)
{
    if (value == _isSubmittingTurn || !_gameData) {
        return;
    }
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
    return CommonServiceFactory::GetServiceIfExists<IGameboardPresenter>();
}

IGameboardGamesManager* AbstractTurnSubmitter::GamesManager()
{
    return CommonServiceFactory::GetServiceIfExists<IGameboardGamesManager>();
}

std::string AbstractTurnSubmitter::GameExpiredErrorTitle()
{
    return GameboardTexts::Get("GameExpiredErrorTitle", "This game has expired.",
        "Shown when the PvP game the user is trying to submit a turn for has expired.");
}

std::string AbstractTurnSubmitter::GameExpiredErrorMessage()
{
    return GameboardTexts::Get("GameExpiredErrorMessage", "The game you are trying to play has expired.",
        "This message is shown when the PvP game the user is trying to submit a turn for has expired.");
}

void AbstractTurnSubmitter::SubmitForfeit()
{
    GameboardAlert alert;
    alert.Title = GameboardTexts::Get(
        "ForfeitConfirmDialogTitle", "Forfeiting", "Shown as the title of the confirm dialog to forfeit a match");
    alert.Message = GameboardTexts::Get("ForfeitConfirmDialogMessage", "Are you sure you want to forfeit the game?",
        "Shown as the message of the confirm dialog to forfeit a match");
    alert.ActionLabel = GameboardTexts::Get("Yes", "Yes", "Used on confirm dialogs to accept");
    alert.DeclineLabel = GameboardTexts::Get("No", "No", "Used on confirm dialogs to decline");
    alert.IsConfirm = true;
    const bool isGiftingGame = _gameData && _gameData->IsGiftingGame();
    const auto player1 = _gameData ? _gameData->Player1() : nullptr;
    const auto userId = ILoggedInUser::Current();
    alert.CustomType
        = isGiftingGame ? GameboardAlert::CustomAlertType::GiftForfeit : GameboardAlert::CustomAlertType::Default;
    alert.CustomData["IsGiftGameForfeit"] = isGiftingGame;
    alert.CustomData["IsGiftGameRecipientPlayer"] = !player1 || !userId || player1->UserId() != *userId;
    // The confirmation may outlive the board: the submitter stays until the player answers.
    alert.OnAccept = [self = shared_from_this()] { self->OnAcceptForfeit(); };
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    } else {
        Log()->Warn("SubmitForfeit: no presenter to confirm the forfeit");
    }
}

void AbstractTurnSubmitter::HandleSubmitTurnErrorMessage(
    const ErrorPtr& error, std::function<void()> dismissHandler, bool turnCountIncremented)
{
    const std::int32_t code = error ? error->ErrorCode : 0;
    GameboardAlert alert;
    alert.IsError = true;
    alert.OnDismiss = std::move(dismissHandler);
    if (code == GameExpiredCode) {
        alert.Title = GameExpiredErrorTitle();
        alert.Message = GameExpiredErrorMessage();
        if (auto* presenter = Presenter()) {
            presenter->ShowAlert(alert);
        }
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
    event.TurnNumber = (state ? state->TurnCount() : 0) + (turnCountIncremented ? 0 : 1);
    event.GameType = _gameData ? _gameData->GameType() : GameType::None;
    event.EventType = _gameEventData ? _gameEventData->EventType : GameEventType::None;
    event.ErrorCode = code;
    DomainEvents::Raise(event);
}

void AbstractTurnSubmitter::HandleForfeitErrorMessage(const ErrorPtr& error)
{
    GameboardAlert alert;
    alert.IsError = true;
    if (error && error->ErrorCode == GameNotPlayableCode) {
        alert.Title = GameExpiredErrorTitle();
        alert.Message = GameExpiredErrorMessage();
    } else {
        alert.Title = GameboardTexts::Get(
            "ForfeitErrorTitle", "Unable to Forfeit", "Shown when there is a server error forfeiting a game");
        alert.Message = GameboardTexts::Get("ForfeitErrorMessage",
            "We ran into an error attempting to forfeit the game. Please try again in a moment.",
            "This message is called when an error is recieved while attempting to forfeit a game.");
    }
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    }
}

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
            if (dice.size() == 5) {
                break;
            }
            dice.push_back(die ? die->Value : 0);
        }
    }
    const int points = score + quintaraBonus;
    if (const auto cellId = StaticGameboard::CategoryToCellId(rollCategory)) {
        device->LastRoll = std::make_shared<LastRollDtoSubmittedDazu>(*cellId, _gameData->GameLayout(), points, dice);
    }
    if (const auto player = std::dynamic_pointer_cast<PlayerDtoClientPlayerData>(device)) {
        auto& board = player->GameState()->ClientGameState()->GameBoard;
        const auto index = static_cast<std::size_t>(rollCategory);
        if (board && index < board->size()) {
            (*board)[index] = points;
        }
    }
}

// ---- the inert submitter

DefaultTurnSubmitter::DefaultTurnSubmitter()
    : AbstractTurnSubmitter(nullptr)
{ }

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
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    }
}

void DefaultTurnSubmitter::DebugSubmitTurn(
    const TurnData& turnData, int cellId, int score, int bonus, GameAutoplayMode /*autoplayMode*/)
{
    SubmitTurn(turnData, cellId, score, bonus, std::nullopt);
}

void DefaultTurnSubmitter::SubmitForfeit()
{
    Unsupported("SubmitForfeit");
}

void DefaultTurnSubmitter::SubmitTripleReplay()
{
    Unsupported("SubmitTripleReplay");
}

} // namespace ruvo
