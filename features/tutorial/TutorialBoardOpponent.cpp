// The tutorial board's opponent: the scripts put the opponent's rolls and scores on the board through these
// operations; the board shows its last roll, sheet, totals and upper bonus, replays both players' last dice when
// it is shown again, checks the turn hand-over, and announces a finished game once.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/games/ClientGameState.h"
#include "core/games/GameStatus.h"
#include "core/games/PlayerDto.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/Game.h"
#include "game/rules/DefaultRulesService.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/viewmodel/EnclosingViewModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/Sequenceable.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

using Board = TutorialNewGameboardViewModelVeo;
// OpponentUpperBonus compares the subtotal with this inclusively: 62 points give no bonus, 63 give
// the full 35.
constexpr int UpperBonusThreshold = 63;
constexpr int UpperBonus = 35;
// Used by HandleTurnStarted when there is no config service or its settings have not been loaded.
constexpr int DefaultTurnToFinish = 13;
// The replay of the last dice waits at most this long (game time) for the board's entrance and the roll cache.
constexpr double ReplayWaitLimitSeconds = 5.0;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("TutorialNewGameboardViewModelVeo");
}

// The English text goes to the lookup as its default and also stands in when the lookup yields
// nothing, so the caller gets a usable string either way.
std::string Text(const char* key, const char* english, const char* context)
{
    return LocalizationManager::GetString(key, std::string(english), std::string(context), false).value_or(english);
}

// Gives null when the game, its opponent or that opponent's state is missing. The score properties
// below rely on this and test a single pointer instead of three.
std::shared_ptr<ClientGameState> OpponentState(const std::shared_ptr<Game>& game)
{
    const auto opponent = game ? game->OpponentPlayer() : nullptr;
    return opponent ? opponent->State : nullptr;
}

// DisplayName wins unless it is missing or empty, then Name, then an empty string. A null player
// also gives an empty string, so callers can pass LastMover's result unchecked.
std::string DisplayNameOf(const std::shared_ptr<PlayerDto>& player)
{
    if (!player)
        return {};
    if (player->DisplayName && !player->DisplayName->empty())
        return *player->DisplayName;
    return player->Name.value_or("");
}

// The player who moved last: the one who is not the game's current player.
std::shared_ptr<PlayerDto> LastMover(const Game& game)
{
    // If the current player is the device player, the opponent moved last; otherwise the device
    // player did. Without a device player the result is null.
    const auto device = game.DevicePlayer();
    const auto opponent = game.OpponentPlayer();
    return device && game.CurrentPlayerId == device->UserId ? opponent : device;
}

} // namespace

// --- Handlers the board keeps from its start

void Board::RegisterTurnHandlers()
{
    // A rules service that is already set is kept; the default one fills the gap, because the
    // bonus progress needs the threshold it supplies.
    if (!_rulesService)
        _rulesService = std::make_shared<DefaultRulesService>();
    // Pairs each registration with a callback that undoes it. The handlers capture this, so the
    // callbacks in _unregister have to run before the board goes away.
    auto keep = [this](auto handler) {
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
    };
    keep(DomainEvents::RegisterDomainEventHandler<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& counted) {
            // The same event can carry the count of a board outside the tutorial, which must not
            // move this board's bonus.
            if (!counted.IsTutorial)
                return;
            // Lowered and raised again so that the flag makes a fresh rise even if it is still up
            // from the previous score.
            SetShouldShowCellScoreAnimation(false);
            SetShouldShowCellScoreAnimation(true);
            const auto category = static_cast<int>(counted.RollCategory);
            auto* sequencer = _sectionBonusSequencer.Get();
            // The bonus count runs only for a positive score in a category from 0 to Sixes. With
            // 20 points before and 12 just submitted it counts from 20 to 32, against the
            // threshold of the rules service.
            if (sequencer && _lastSubmittedScore > 0 && category >= 0
                && category <= static_cast<int>(RollCategory::Sixes))
                sequencer->StartSequence(category, _previousBonusScore, _previousBonusScore + _lastSubmittedScore,
                    _rulesService ? _rulesService->UpperScoreNeededForBonus() : 63);
            // Must follow the sequence start, which takes the old _previousBonusScore as its
            // starting value.
            UpdatePreviousBonusScore(false);
        }));
    // The end of the spin lowers the flag that the finished count raised above; other animations
    // are ignored.
    keep(DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>([this](const AnimationEndedEvent& ended) {
        if (ended.AnimationName == "ScoreboardSpin")
            SetShouldShowCellScoreAnimation(false);
    }));
    // The bot game's input stays blocked from the submission until the opponent's dice reach the sheet.
    keep(DomainEvents::RegisterDomainEventHandler<OpponentDieMovedtoScoreboardEvent>(
        [this](const OpponentDieMovedtoScoreboardEvent&) { UnblockUserInput(); }));
}

// --- Script operations

void Board::SetBonusAchievedMessageSequenceable(engine::GameObject& themedTemplate)
{
    // If the template has no Sequenceable, or the board has no sequencer, the message set earlier
    // stays in place.
    auto* message = themedTemplate.GetComponent<Sequenceable>();
    if (auto* sequencer = _sectionBonusSequencer.Get(); sequencer && message)
        sequencer->SetBonusAchievedMessageSequenceable(message);
}

void Board::SetOpponentName(const std::string& name)
{
    // Both names are written because DisplayNameOf prefers DisplayName; with Name alone, an older
    // display name would still be shown.
    if (auto opponent = _game ? _game->OpponentPlayer() : nullptr) {
        opponent->Name = name;
        opponent->DisplayName = name;
    }
    // Raised even without an opponent, in which case both properties carry an empty string.
    RaisePropertyChanged("OpponentName", engine::Value(OpponentName()));
    RaisePropertyChanged("OpponentNameWithPresence", engine::Value(OpponentName()));
}

// Stores the roll, sends its dice to the children and refreshes the banner texts. A null roll is
// accepted: it replaces the old one, and an empty list of dice goes out. Without an opponent
// nothing changes.
void Board::SetOpponentLastRoll(std::shared_ptr<LastRollDto> lastRoll)
{
    const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    if (!opponent)
        return;
    opponent->LastRoll = std::move(lastRoll);
    PlayerRolledEvent rolled;
    rolled.IsDevicePlayer = false;
    if (opponent->LastRoll && opponent->LastRoll->Ruvo)
        rolled.Rolls.assign(opponent->LastRoll->Ruvo->begin(), opponent->LastRoll->Ruvo->end());
    _lastOpponentRoll.assign(rolled.Rolls.begin(), rolled.Rolls.end());
    // A scripted roll is new to the player, so its animation plays; the replay in
    // RollOpponentDazuDefferred skips it.
    rolled.SkipAnimation = false;
    SendToChildren("PlayerRolled", engine::Value::Boxed(rolled));
    // Both texts are computed at this point, and LastOpponentTurnPlayed can read the opponent's
    // LastRoll, so the roll has to be stored before this.
    RaisePropertyChanged("LastTurnPlayed", engine::Value(LastTurnPlayed()));
    RaisePropertyChanged("LastOpponentTurnPlayed", engine::Value(LastOpponentTurnPlayed()));
    CheckOpponentLeftSectionBonus();
}

// Writes one score into the opponent's sheet, creating the state and the sheet if they are
// missing. The bonus check and the bot game's save come after the write because both have to see
// the new score.
void Board::SetOpponentGameboardScore(RollCategory scoreCategory, int score)
{
    const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    if (!opponent)
        return;
    if (!opponent->State)
        opponent->State = std::make_shared<ClientGameState>();
    auto& state = *opponent->State;
    // Slots start at -1, which keeps a category without a score apart from one scored with 0.
    if (!state.GameBoard)
        state.GameBoard = std::vector<std::int32_t>(MaxTurns, -1);
    const auto index = static_cast<std::size_t>(scoreCategory);
    // A sheet that is too short grows just far enough: with 6 slots and index 8 it becomes 9 long,
    // and slots 6 and 7 hold -1.
    if (state.GameBoard->size() <= index)
        state.GameBoard->resize(index + 1, -1);
    (*state.GameBoard)[index] = score;
    ClearAllScores();
    // Judged with this score in the sheet, so the event comes with the turn that reaches the bonus.
    CheckOpponentLeftSectionBonus();
    if (_isCatBotGame) {
        // The argument is false on the flow's last turn and true on the turns before it; without a
        // flow it is true as well.
        SaveCatBotGame(!(_flow && _flow->IsInLastTurn()));
        UpdateGameboardScoresAnimation(false);
    }
}

// The three values are worked out from the sheet at the moment of the call, so call it after the
// score has been written.
void Board::UpdateOpponentScore()
{
    RaisePropertyChanged("TotalOpponentScore", engine::Value(OpponentScore()));
    RaisePropertyChanged("OpponentUpperBonusProgress", engine::Value(OpponentUpperBonusProgress()));
    RaisePropertyChanged("OpponentUpperBonusProgressText", engine::Value(OpponentUpperBonusProgressText()));
}

// The field is set first so that the values raised after it are worked out in the new state.
void Board::SetWaitingForDMSTurn(bool value)
{
    _waitingForDMSTurn = value;
    RaiseBool("WaitingForDMSTurn", value);
    RaiseBool("CanRoll", CanRoll());
    PassCanRoll();
    RaisePropertyChanged("DazuMasterIsPlaying", engine::Value(DazuMasterIsPlaying()));
}

// Ends the wait and the submission together: the wait, the flight flag and the submitting flag are
// all lowered before the scores are cleared.
void Board::DMSTurnFinished()
{
    SetWaitingForDMSTurn(false);
    _submitFlightUnderway = false;
    SetIsSubmittingTurn(false);
    ClearAllScores();
}

// Showing announces the opponent's roll animation first and then raises the flag; hiding sends the
// roll popup out first. The category comes from Player2's last roll, and without one the event
// keeps its own default.
void Board::SetShowHeader(bool value)
{
    if (value) {
        BeginOpponentRollAnimationTutorialEvent begin;
        if (_game && _game->Player2 && _game->Player2->LastRoll)
            begin.Category = _game->Player2->LastRoll->Category;
        DomainEvents::Raise(begin);
    } else {
        SendToChildren("TransitionOutDazuRollPopup", {});
    }
    _showHeader = value;
    RaiseBool("ShowHeader", value);
}

void Board::SetShowOpponentsRoll(bool value)
{
    _showOpponentsRoll = value;
    RaiseBool("ShowOpponentsRoll", value);
}

// The trigger is held back on the device player's first turn, while TurnCount is still 0.
void Board::StartDevicePlayerTurn()
{
    const auto device = _game ? _game->DevicePlayer() : nullptr;
    if (device && device->State && device->State->TurnCount > 0)
        RaiseTrigger("DevicePlayerTurn");
}

// Decides at the start of a turn whether the tutorial ends here or the keep-playing dialog is due,
// counting by Player1's finished turns. With the default limit, 13 finished turns complete the
// tutorial and the dialog is not considered.
void Board::HandleTurnStarted()
{
    const auto first = _game ? _game->Player1 : nullptr;
    const int played = first && first->State ? first->State->TurnCount : 0;
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    const int finishAt = config && config->HasSettings()
        ? config->GetIntGameConfig("tutorial_turn_to_finish", DefaultTurnToFinish)
        : DefaultTurnToFinish;
    if (played >= finishAt) {
        CompleteTutorialBeforeScriptedEnd(*this);
        return;
    }
    const auto* manager = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>();
    // The list holds turn numbers counted from 1, so the turn about to start is played + 1: after
    // 4 finished turns it is searched for 5. Outside the scripted phase no dialog appears.
    if (manager && manager->CurrentTutorialPhase() == TutorialPhase::ScriptedGame
        && std::find(
               TutorialTurnsToShowKeepPlayingDialog.begin(), TutorialTurnsToShowKeepPlayingDialog.end(), played + 1)
            != TutorialTurnsToShowKeepPlayingDialog.end())
        ShowKeepPlayingDialog(*this);
}

// Runs after a roll as well as after a score, so the flag is what limits the announcement to one.
// OpponentUpperBonus is either 0 or 35, so a value below 1 means the threshold has not been
// reached.
void Board::CheckOpponentLeftSectionBonus()
{
    if (_opponentBonusAnimationPlayed || OpponentUpperBonus() < 1)
        return;
    DomainEvents::Raise(BonusAttainedEvent {false, true});
    _opponentBonusAnimationPlayed = true;
}

// --- The game end

void Board::RaiseGameOverEvent()
{
    // Does nothing while the game is still running or once its end has been announced, so callers
    // may repeat the call.
    if (!_game || !_game->IsGameOver() || _hasRaisedGameOver)
        return;
    // The refresh is queued and its outcome arrives later; a failure is logged and does not hold
    // back the game over event below.
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
        NetworkService::QueueNetworkRequest(inventory->UpdateInventory(
            [](const ErrorPtr& error) {
                if (error)
                    Log()->Warn("Failed to update inventory from PvP Game Consequence view:"
                        + error->Message.value_or(std::to_string(error->ErrorCode)));
            },
            NetworkRequestPriority::High, false));
    } else {
        Log()->Warn("No inventory service: the inventory is not refreshed after the game");
    }
    DomainEvents::Raise(
        GameOverEvent(_game, _game->EndGameReward(), _game->RewardsDto(), GameType::PvP, {}, nullptr, nullptr, false));
    if (auto* awards = CommonServiceFactory::GetSeam<IAwardsManager>())
        awards->UpdateAwards(true);
    // From here on, further calls return at the top.
    _hasRaisedGameOver = true;
}

// Replays the last dice without animation, first the opponent's and then the device player's. Each
// half waits for its own condition, and at the time limit it goes on with what is there.
engine::Routine Board::RollOpponentDazuDefferred()
{
    // A second start during the opponent's half ends at once. The flag covers that half and is
    // lowered before the wait for the cached rolls.
    if (_replayingOpponentDazu)
        co_return;
    _replayingOpponentDazu = true;
    double waited = 0;
    // Sums the frame times, so the loop ends at the first frame that brings the total to 5 seconds
    // even if the entrance never reports its end.
    while (!_transitionSegueComplete && waited < ReplayWaitLimitSeconds) {
        co_await engine::WaitForNextFrame {};
        waited += GetWorld().GetTime().DeltaTime();
    }
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    const bool loggedIn = users && users->User();
    const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    // The opponent's dice are the latest ones only if it is now the logged-in user's turn; without
    // a logged-in user that test is dropped. An absent or empty roll is not replayed.
    if (_game && (!loggedIn || _game->CurrentPlayerId == users->User()->Id) && opponent && opponent->LastRoll
        && opponent->LastRoll->Ruvo && !opponent->LastRoll->Ruvo->empty()) {
        PlayerRolledEvent rolled;
        rolled.Rolls.assign(opponent->LastRoll->Ruvo->begin(), opponent->LastRoll->Ruvo->end());
        rolled.SkipAnimation = true;
        SendToChildren("PlayerRolled", engine::Value::Boxed(rolled));
    }
    _replayingOpponentDazu = false;
    // The count starts again, so the cached rolls get a full 5 seconds of their own and both waits
    // together can take about 10.
    waited = 0;
    while (!_loadedCachedRolls && waited < ReplayWaitLimitSeconds) {
        co_await engine::WaitForNextFrame {};
        waited += GetWorld().GetTime().DeltaTime();
    }
    // A first die of 0 means there is no roll to show. Otherwise the held dice go out as a domain
    // event, and the children receive all current values.
    if (_dazuData[0].CurrentValue != 0) {
        DomainEvents::Raise(
            PlayerRollsSkipAnimEvent {true, HeldDazuValues(), _game ? _game->GameId.value_or("") : std::string()});
        PlayerRolledEvent rolled;
        rolled.IsDevicePlayer = true;
        rolled.Rolls = CurrentDazuValues();
        rolled.SkipAnimation = true;
        SendToChildren("PlayerRolled", engine::Value::Boxed(rolled));
    }
}

void Board::ReplayLastDiceAndEndFinishedGame()
{
    if (!_game)
        return;
    // Both routines run side by side, so the game over event does not wait for the replay to
    // finish.
    StartCoroutine(RollOpponentDazuDefferred());
    if (_game->IsGameOver() && !_game->IsTournament())
        StartCoroutine(RaiseGameOverEventLater());
}

engine::Routine Board::RaiseGameOverEventLater()
{
    // The state is checked again after the second has passed, so an end announced in the meantime
    // is not announced twice.
    co_await engine::WaitForSeconds {1.0f};
    RaiseGameOverEvent();
}

// --- Properties

bool Board::GameboardIsPlayerTurn() const
{
    // Read from the enclosing view model and not from this board's own IsPlayerTurn, which
    // SubheaderState uses.
    return EnclosingViewModelFlag(*this, "IsPlayerTurn");
}

// The opponent's subheader needs a turn that is not the player's and a game that is not over; a
// missing game counts as not over.
Board::SubheaderStateType Board::SubheaderState() const
{
    if (IsPlayerTurn())
        return SubheaderStateType::Default;
    if (!_game || !_game->IsGameOver())
        return SubheaderStateType::OpponentTurn;
    return SubheaderStateType::Default;
}

bool Board::IsGameOver() const
{
    return _game && _game->IsGameOver();
}

// The name passes through the localization's text swap; when that returns nothing, the name is
// used as it stands.
std::string Board::OpponentName() const
{
    const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
    if (!opponent)
        return {};
    const auto name = DisplayNameOf(opponent);
    return LocalizationManager::SwapSearchingText(name).value_or(name);
}

int Board::OpponentUpperSubtotal() const
{
    const auto state = OpponentState(_game);
    return state ? static_cast<int>(state->GetUpperScoreForBonus()) : 0;
}

// All or nothing, judged by the subtotal that counts towards the bonus.
int Board::OpponentUpperBonus() const
{
    return OpponentUpperSubtotal() >= UpperBonusThreshold ? UpperBonus : 0;
}

// The bonus is added on top of the upper score: 65 points in both the upper score and the bonus
// subtotal give 100.
int Board::OpponentUpperTotal() const
{
    const auto state = OpponentState(_game);
    return state ? static_cast<int>(state->GetUpperScore()) + OpponentUpperBonus() : 0;
}

int Board::OpponentLowerTotal() const
{
    const auto state = OpponentState(_game);
    return state ? static_cast<int>(state->GetLowerScore()) : 0;
}

// The zero test keeps the division valid. With a threshold of 63, a subtotal of 21 gives about
// 0.33, and 70 is cut to 1.
float Board::OpponentUpperBonusProgress() const
{
    if (!OpponentState(_game) || !_rulesService || _rulesService->UpperScoreNeededForBonus() == 0)
        return 0;
    return std::clamp(
        static_cast<float>(OpponentUpperSubtotal()) / static_cast<float>(_rulesService->UpperScoreNeededForBonus()),
        0.0f, 1.0f);
}

// Reads like "21/63" while the bonus is still open, and turns empty once it has been attained.
std::string Board::OpponentUpperBonusProgressText() const
{
    if (!OpponentState(_game) || OpponentHasAttainedBonus() || !_rulesService)
        return {};
    return Format("{0:n0}/{1:n0}", OpponentUpperSubtotal(), _rulesService->UpperScoreNeededForBonus());
}

std::string Board::LastTurnPlayed() const
{
    if (!_game)
        return {};
    if (!_game->LastMove)
        return LocalizationManager::GetString("NoTurns").value_or("");
    return LocalizationManager::GetFormattedString("LastTurnPlayedText", std::string("{0} played {1}"),
        std::string("Shown on the gameboard banner to display the last player's move"),
        DisplayNameOf(LastMover(*_game)), *_game->LastMove)
        .value_or("");
}

// The order of the cases matters: a game without a move shows that it is searching or has no
// turns, then a resignation replaces the move text, and the last roll is looked at after both.
std::string Board::LastOpponentTurnPlayed() const
{
    if (!_game)
        return {};
    if (!_game->LastMove) {
        if (_game->Status == GameStatus::Searching)
            return Text(
                "FindingOpponent", "Currently finding you an opponent", "Detail text in game cells in the main menu");
        return Text("NoTurns", "No turns have been made",
            "Detail text in game cells in the main menu, shown in place of the opponent's last move");
    }
    const std::string mover = DisplayNameOf(LastMover(*_game));
    if (_game->Status == GameStatus::Resigned)
        return LocalizationManager::GetFormattedString("PlayerResigned", std::string("{0} resigned!"),
            std::string("Shown on the gameboard banner to display if one of the players resigned"), mover)
            .value_or("");
    const auto opponent = _game->OpponentPlayer();
    const auto& lastRoll = opponent ? opponent->LastRoll : nullptr;
    // A local game takes its text from LastMove and can do without a roll. In other games the roll
    // is dereferenced below, so a missing one has to end here.
    if (!_game->IsLocalGame() && !lastRoll)
        return {};
    const std::string move = _game->IsLocalGame() ? *_game->LastMove
                                                  : GameboardTexts::LastRollText(lastRoll->Points,
                                                      RollCategoryLocalizedNames::GetLocalizedName(lastRoll->Category));
    return LocalizationManager::GetFormattedString("LastTurnPlayedText", std::string("{0} played {1}"),
        std::string("Shown on the gameboard banner to display the last player's move"), mover, move)
        .value_or("");
}

// This is the game's own LastRoll, not the one kept on the opponent.
int Board::LastRollPoints() const
{
    return _game && _game->LastRoll ? _game->LastRoll->Points : 0;
}

// Names the player who is not the current one, as LastMover does; if that player is missing, the
// text starts with the space.
std::string Board::DazuMasterIsPlaying() const
{
    if (!_game)
        return {};
    return DisplayNameOf(LastMover(*_game)) + " "
        + Text("IsPlaying", "is playing...", "Shown after the player submits a turn to a DMS Game");
}

} // namespace ruvo::ui
