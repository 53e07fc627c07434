/*
 * Plays both sides of a two-player game on one shared record, which is changed in place.
 * SubmitTurn writes the score and total, lets PrepareNextTurn judge the end of the game from them,
 * then publishes and stores the result. The change of player comes later: SubmitTurn resets three
 * flags, the event handlers set two of them, and SwitchPlayersIfAllowed acts once both are set.
 * Refresh then publishes the record again and announces a finished game, so the end shows after
 * the last hand-over and not at submission. A forfeit skips the hand-over and announces the end
 * itself.
 */
#include "game/gameboard/LocalTurnSubmitter.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/SubmittedDazu.h"
#include "game/rules/LocalRollService.h"
#include "game/rules/RollCategoryExtensions.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("LocalTurnSubmitter");
}

// Fills in a missing state or a missing sheet from the initial one, so callers can use State and
// GameBoard without null checks. The reference points into the player and lasts as long as that
// state stays in place.
ClientGameState& StateOf(PlayerDto& player)
{
    if (!player.State) {
        player.State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    }
    if (!player.State->GameBoard) {
        player.State->GameBoard = ClientGameState::Initial().GameBoard;
    }
    return *player.State;
}

// Turns the registration for one event type into a function that undoes it, so handlers of
// different event types fit in one list. The event itself is not passed on to the action.
template<class E> std::function<void()> Listen(std::function<void()> action)
{
    auto handle = DomainEvents::RegisterDomainEventHandler<E>(
        std::function<void(const E&)>([action = std::move(action)](const E&) { action(); }));
    return [handle] { DomainEvents::UnregisterDomainEventHandler<E>(*handle); };
}

} // namespace

LocalTurnSubmitter::LocalTurnSubmitter(
    std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService)
    : AbstractTurnSubmitter(std::move(gameData))
    , _rulesService(std::move(rulesService))
{
    RegisterHandlers();
}

// The handlers capture this, so they must be gone before the object is. After Dispose the list is
// already empty and nothing happens here.
LocalTurnSubmitter::~LocalTurnSubmitter()
{
    UnregisterHandlers();
}

void LocalTurnSubmitter::Dispose()
{
    UnregisterHandlers();
    AbstractTurnSubmitter::Dispose();
}

void LocalTurnSubmitter::RegisterHandlers()
{
    // A filled list means the submitter is already listening; registering again would run the
    // handlers twice per event.
    if (!_unregisterHandlers.empty()) {
        return;
    }
    _unregisterHandlers.push_back(Listen<ScoreboardSpinAnimationFinishedEvent>([this] { OnSpinFinished(); }));
    _unregisterHandlers.push_back(Listen<PlayerScoreCountUpFinishedEvent>([this] { OnCountUpFinished(); }));
    _unregisterHandlers.push_back(Listen<GameboardBackNavigationEvent>([this] { OnBackNavigation(); }));
}

void LocalTurnSubmitter::UnregisterHandlers()
{
    // The list is emptied before the calls, so a second call finds nothing to undo and SubmitTurn
    // can tell from it that listening has stopped.
    for (auto& unregister : std::exchange(_unregisterHandlers, {})) {
        unregister();
    }
}

// Callers get the shared record itself, so what they write shows in the game data too. Missing
// game data also gives none.
std::shared_ptr<GameDto> LocalTurnSubmitter::PassAndPlayRecord() const
{
    // The game data held now: a refresh of the game may have replaced it.
    const auto passAndPlay = std::dynamic_pointer_cast<PassAndPlayGameData>(GameData());
    return passAndPlay ? passAndPlay->GameDto() : nullptr;
}

bool LocalTurnSubmitter::IsOwnBoard() const
{
    // Without a host, or with a host that has no board, an event is taken as meant for this game.
    const auto* host = CommonServiceFactory::GetSeam<IGameboardHost>();
    const auto board = host ? host->CurrentGameboard() : nullptr;
    return !board || board->GameId() == GameIdText();
}

void LocalTurnSubmitter::OnSpinFinished()
{
    if (IsOwnBoard()) {
        _hasStoppedSpinning = true;
        SwitchPlayersIfAllowed();
    }
}

// Either animation may finish first: both handlers set their own flag and try the hand-over, and
// the later one succeeds.
void LocalTurnSubmitter::OnCountUpFinished()
{
    if (IsOwnBoard()) {
        _hasStoppedCountingUp = true;
        SwitchPlayersIfAllowed();
    }
}

void LocalTurnSubmitter::OnBackNavigation()
{
    if (!IsOwnBoard()) {
        return;
    }
    // The stored game is handed to the next player before the board goes.
    _hasStoppedSpinning = true;
    _hasStoppedCountingUp = true;
    // With both flags set, a pending turn is handed over now. If no turn is pending,
    // _hasSwitchedPlayers is still true and the call changes nothing.
    SwitchPlayersIfAllowed();
    UnregisterHandlers();
}

// The checks come first, so a refused turn raises no event and changes nothing. After them the
// order matters: the sheet and total are written before the played-turn event and the end-of-game
// check read them, and the record is complete before it is published and stored.
void LocalTurnSubmitter::SubmitTurn(const TurnData& turnData, int cellId, int score, int quintaraBonus,
    const std::optional<std::vector<std::int32_t>>& /*submittedIndices*/)
{
    if (!GameData() || !GameData()->GameLayout()) {
        Log()->Warn("DefaultOnlineTurnSubmitter.SubmitTurn: GameData or LayoutDto is null!");
        return;
    }
    const auto category = GameData()->GameLayout()->GetRollCategoryByCellId(cellId);
    if (!category) {
        Log()->Warn("LocalTurnSubmitter.SubmitTurn: Invalid cellId: " + std::to_string(cellId));
        return;
    }
    const auto record = PassAndPlayRecord();
    std::shared_ptr<PlayerDto> current;
    std::shared_ptr<PlayerDto> other;
    // A current player id other than player 1's counts as player 2's turn. Without both players,
    // current stays null and the turn is refused below.
    if (record && record->Player1 && record->Player2) {
        const bool player1Plays = record->Player1->UserId == record->CurrentPlayerId;
        current = player1Plays ? record->Player1 : record->Player2;
        other = player1Plays ? record->Player2 : record->Player1;
    }
    if (!current) {
        Log()->Warn("LocalTurnSubmitter.SubmitTurn: the game has no two players");
        return;
    }
    if (_unregisterHandlers.empty()) {
        // The player had left the board: listen again, on the game as stored.
        RegisterHandlers();
        Refresh();
    }
    SetCurrentlySubmittingTurn(true);
    // Makes a new hand-over possible and clears flags that late or repeated events of the previous
    // turn may have left set.
    _hasSwitchedPlayers = false;
    _hasStoppedSpinning = false;
    _hasStoppedCountingUp = false;
    // The lock outlasts this method; SwitchPlayersIfAllowed lifts it by raising the same event
    // with false.
    DomainEvents::Raise(LocalTurnLockEvent {true});
    DomainEvents::Raise(LocalScoreSubmitAudioEvent::Instance());

    UpdateGridAndTotal(*record, *current, *category, score, quintaraBonus);
    if (auto* games = GamesManager()) {
        games->RemoveCachedGameTurnDtos(GameIdText());
    }
    // Filled in after the sheet is written: TurnNumber already counts this turn, so a player's
    // first turn is 1, and IsWinning compares totals that include it. State needs no check because
    // StateOf has created it if it was missing.
    PlayedTurnEvent played;
    played.GameId = GameIdText();
    played.TurnNumber = current->State->TurnCount;
    played.IsLocalGame = GameData()->GameType() == GameType::Local;
    played.PlayerDto = GameData()->DevicePlayer();
    played.OpponentUserId = other->UserId;
    played.IsWinning = current->Score > other->Score;
    // The points of this turn without the bonus, not the player's total.
    played.DevicePlayerScore = score;
    played.HasQuintaraBonus = quintaraBonus > 0;
    played.IsUpperCell = RollCategoryExtensions::IsUpperCategory(*category);
    played.GameType = GameData()->GameType();
    DomainEvents::Raise(played);

    PrepareNextTurn(*record, *current, *other, turnData, *category, score);
    GameData()->UpdateGameData(record);
    DomainEvents::Raise(GameDataUpdateEvent(GameData(), GameDataUpdateContext::TurnSubmitted));
    Store(*record);
    SetCurrentlySubmittingTurn(false);
}

void LocalTurnSubmitter::DebugSubmitTurn(
    const TurnData& turnData, int cellId, int score, int quintaraBonus, GameAutoplayMode /*autoplayMode*/)
{
    SubmitTurn(turnData, cellId, score, quintaraBonus, std::nullopt);
}

// Recomputes the total from the whole sheet instead of adding to the old one, which may already
// hold the upper bonus and would then count it again. With 45 in Ones to Fives, an 18 in Sixes
// makes 63, and the bonus of 35 brings the total to 98.
void LocalTurnSubmitter::UpdateGridAndTotal(
    GameDto& /*game*/, PlayerDto& current, RollCategory category, int score, int quintaraBonus)
{
    auto& state = StateOf(current);
    // The category's numeric value is the index in the sheet, one below the cell id: Sixes is cell
    // 6 and index 5.
    const auto index = static_cast<std::size_t>(category);
    if (index < state.GameBoard->size()) {
        (*state.GameBoard)[index] = score + quintaraBonus;
    }
    ++state.TurnCount;
    state.Timestamp = NextTimestamp(state.Timestamp);
    std::int64_t total = 0;
    for (const auto cell : *state.GameBoard) {
        // Unfilled cells hold -1 and must not lower the total.
        if (cell > 0) {
            total += cell;
        }
    }
    // Asked after the cell is written, so the turn that reaches the limit earns the bonus at once.
    // Reaching it exactly is enough.
    if (_rulesService && state.GetUpperScoreForBonus() >= _rulesService->UpperScoreNeededForBonus()) {
        total += _rulesService->UpperScoreBonus();
    }
    current.Score = static_cast<std::int32_t>(total);
    DomainEvents::Raise(ScoreChangedEvent {true, total, true, false, 0});
}

// Needs the scores and turn counts that UpdateGridAndTotal has just written, since the result of
// the game is settled from them.
void LocalTurnSubmitter::PrepareNextTurn(
    GameDto& game, PlayerDto& current, PlayerDto& other, const TurnData& turnData, RollCategory category, int score)
{
    current.RolledDazu = LocalRollService::GenerateNewRolledDazu();
    std::vector<std::int32_t> dice;
    const auto quantity = static_cast<std::size_t>(_rulesService ? _rulesService->DazuQuantity() : 5);
    if (const auto roll = turnData.CurrentRoll()) {
        for (const auto& die : roll->Ruvo) {
            // Keeps at most as many dice as the rules call for. A missing die becomes 0, so the
            // others keep their places.
            if (dice.size() == quantity) {
                break;
            }
            dice.push_back(die ? die->Value : 0);
        }
    }
    if (const auto cellId = StaticGameboard::CategoryToCellId(category)) {
        auto lastRoll = std::make_shared<LastRollDtoSubmittedDazu>(*cellId, GameData()->GameLayout(), score, dice);
        if (auto device = GameData()->DevicePlayer()) {
            device->LastRoll = lastRoll;
        }
        current.LastRoll = lastRoll->GetLastRollDto();
        game.LastRoll = lastRoll->GetLastRollDto();
    }
    // Read once, so that on the final turn the last move and the end of the game carry the same
    // time.
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    game.LastMoveDate = now;
    const auto& currentState = StateOf(current);
    const auto& otherState = StateOf(other);
    // Both players must have used up their turns. On a sheet of 13 cells, counts of 13 and 12 keep
    // the game going, and the other player's thirteenth turn ends it.
    if (currentState.TurnCount >= static_cast<int>(currentState.GameBoard->size())
        && otherState.TurnCount >= static_cast<int>(otherState.GameBoard->size())) {
        game.GameOverDate = now;
        const auto& player1 = game.Player1;
        const auto& player2 = game.Player2;
        if (player1->Score == player2->Score) {
            game.Status = GameStatus::Tied;
            game.Outcome = GameOutcome::Tied;
            game.WinningPlayerId.reset();
        } else {
            const auto& winner = player1->Score > player2->Score ? player1 : player2;
            game.WinningPlayerId = winner->UserId;
            game.Status = GameStatus::Won;
            // The outcome is told from player 1's side, whoever played the last turn.
            game.Outcome = winner == player1 ? GameOutcome::Won : GameOutcome::Lost;
        }
        current.State->GameOver = true;
        other.State->GameOver = true;
    }
    game.LastMove = GameboardTexts::LastRollString(score, GameboardTexts::CategoryName(category));
    // Set on the player who is about to play, not on the one who has just played.
    other.GameBonusRollCount = 1;
}

void LocalTurnSubmitter::SwitchPlayersIfAllowed()
{
    // A turn is handed over once: repeated animation events find _hasSwitchedPlayers true and stop
    // here, as do events that come before the first turn.
    if (_hasSwitchedPlayers || !_hasStoppedSpinning || !_hasStoppedCountingUp) {
        return;
    }
    const auto record = PassAndPlayRecord();
    if (!record || !record->Player1 || !record->Player2) {
        return;
    }
    // Set before Refresh raises its events, so a handler that leads back here cannot switch the
    // players a second time.
    _hasSwitchedPlayers = true;
    _hasStoppedSpinning = false;
    _hasStoppedCountingUp = false;
    record->CurrentPlayerId
        = record->CurrentPlayerId == record->Player1->UserId ? record->Player2->UserId : record->Player1->UserId;
    // The game data must name the new player before listeners reset the scores and the lock is
    // lifted.
    Refresh();
    DomainEvents::Raise(ResetPlayersScoresEvent::Instance());
    DomainEvents::Raise(LocalTurnLockEvent {false});
    DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
}

void LocalTurnSubmitter::Refresh()
{
    const auto record = PassAndPlayRecord();
    if (!record) {
        return;
    }
    GameData()->UpdateGameData(record);
    DomainEvents::Raise(GameDataUpdateEvent(GameData(), GameDataUpdateContext::GameDataRefresh));
    // PrepareNextTurn writes the outcome during the last submission, but it is announced here,
    // after the hand-over.
    if (GameData()->GameOutcome() != GameOutcome::Unknown) {
        // Changed before the event and before Store, so listeners and the stored game both see
        // this mode.
        record->GameMode = GameMode::PvP;
        DomainEvents::Raise(GameOverEvent(
            record, nullptr, nullptr, GameType::PvP, engine::Handle<engine::GameObject> {}, nullptr, nullptr, false));
    }
    Store(*record);
}

void LocalTurnSubmitter::Store(const GameDto& game)
{
    if (auto* games = GamesManager()) {
        games->UpdateCachedLocalGame(game, false);
    }
}

// The submitter counts as submitting while the question is open. Accepting, dismissing or having
// no presenter ends that state; a path that missed it would leave the submitter busy.
void LocalTurnSubmitter::SubmitForfeit()
{
    SetCurrentlySubmittingTurn(true);
    auto alert = GameboardTexts::ForfeitConfirmation();
    // The callbacks share ownership, so the submitter lives as long as the alert holds them. This
    // requires the submitter itself to be owned by a shared_ptr.
    auto self = std::static_pointer_cast<LocalTurnSubmitter>(shared_from_this());
    alert.OnAccept = [self] { self->OnAcceptForfeit(); };
    alert.OnDismiss = [self] { self->SetCurrentlySubmittingTurn(false); };
    if (auto* presenter = Presenter()) {
        presenter->ShowAlert(alert);
    } else {
        SetCurrentlySubmittingTurn(false);
    }
}

void LocalTurnSubmitter::OnAcceptForfeit()
{
    const auto record = PassAndPlayRecord();
    if (!record || !record->Player1 || !record->Player2) {
        SetCurrentlySubmittingTurn(false);
        return;
    }
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    // The player whose turn it is resigns and the other wins. The outcome is again told from
    // player 1's side, so player 2 giving up is OpponentResigned.
    const bool player1Resigns = record->CurrentPlayerId == record->Player1->UserId;
    record->LastMoveDate = now;
    record->Status = GameStatus::Resigned;
    record->GameOverDate = now;
    record->ResigningPlayerId = player1Resigns ? record->Player1->UserId : record->Player2->UserId;
    record->WinningPlayerId = player1Resigns ? record->Player2->UserId : record->Player1->UserId;
    record->Outcome = player1Resigns ? GameOutcome::Resigned : GameOutcome::OpponentResigned;
    GameData()->UpdateGameData(record);
    DomainEvents::Raise(GameDataUpdateEvent(GameData(), GameDataUpdateContext::Forfeit));
    record->GameMode = GameMode::PvP;
    DomainEvents::Raise(GameOverEvent(
        record, nullptr, nullptr, GameType::PvP, engine::Handle<engine::GameObject> {}, nullptr, nullptr, true));
    // The stored record tells the forfeit from the status and the resigning player.
    Store(*record);
    SetCurrentlySubmittingTurn(false);
}

void LocalTurnSubmitter::SubmitTripleReplay()
{
    Log()->Error("Triple replay is not allowed in local games. GameId: " + GameIdText());
}

} // namespace ruvo
