// The tutorial board's scoring: the judges of the current dice, the pending score of a tapped cell, and the
// submission that writes the device player's sheet, totals and upper bonus and raises the turn's events. Nothing
// goes to the game server: the turn lives only in the board's game.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringExtensions.h"
#include "core/common/StringFormat.h"
#include "core/games/ClientGameState.h"
#include "core/games/PlayerDto.h"
#include "core/wire/WireEnum.h"
#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/rules/DefaultRulesService.h"
#include "game/tutorial/TutorialRoll.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

using Board = TutorialNewGameboardViewModelVeo;
// The bonus award, the attained check and the bonus event compare with this constant, while the
// progress bar and its text take their target from the rules service. The two numbers have to
// agree, or the bar fills at a different score from the one that pays the bonus.
constexpr int UpperBonusThreshold = 63;
constexpr int UpperBonus = 35;

std::string Text(const char* key, const char* english, const char* context)
{
    // The English text is passed as the default and also stands in when the lookup returns no
    // value, so callers get a string even for an unknown key.
    return LocalizationManager::GetString(key, std::string(english), std::string(context), false).value_or(english);
}

// Gives null when the game, the device player or its state is missing, and the readers below turn
// that into zero scores and a full count of turns. The pointer is shared, so a change made through
// it changes the player's own state.
std::shared_ptr<ClientGameState> DeviceState(const std::shared_ptr<Game>& game)
{
    const auto device = game ? game->DevicePlayer() : nullptr;
    return device ? device->State : nullptr;
}

// Adds one to the eight-byte little-endian counter (missing counts as 0).
void AdvanceTimestamp(ClientGameState& state)
{
    std::uint64_t counter = 0;
    // A stamp shorter than eight bytes reads as if its high bytes were zero, and bytes past the
    // eighth are ignored. Each byte is widened to 64 bits before the shift, because shifting a
    // plain int by 32 or more is undefined.
    if (state.Timestamp)
        for (std::size_t i = 0; i < 8 && i < state.Timestamp->size(); ++i)
            counter |= static_cast<std::uint64_t>((*state.Timestamp)[i]) << (8 * i);
    ++counter;
    std::vector<std::uint8_t> bytes(8);
    // The low byte is written first: a stored FF 00 00 ... reads as 255, becomes 256 and is
    // written back as 00 01 00 ...
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(counter >> (8 * i));
    state.Timestamp = std::move(bytes);
}

} // namespace

// --- The judges

int Board::ScoreTop(int number)
{
    const auto dice = CurrentDazuValues();
    _score = TutorialRoll::ScoreTop(std::vector<std::int32_t>(dice.begin(), dice.end()), number);
    // Faces 1 to 6 map to the category values 0 to 5, so a number of 4 records the category with
    // value 3. PlayDazu makes the opposite step with value + 1.
    _scoreType = static_cast<RollCategory>(number - 1);
    return _score;
}

// Generates one judge per lower-section category. The name serves both as the board method and as
// the TutorialRoll function it calls, so the two must match. Calling a judge is not a pure query:
// it replaces _score and _scoreType, which the next submission writes to the sheet.
#define RUVO_TUTORIAL_JUDGE(Name, Category)                                                                            \
    int Board::Name()                                                                                                  \
    {                                                                                                                  \
        const auto values = CurrentDazuValues();                                                                       \
        std::vector<std::int32_t> dice(values.begin(), values.end());                                                  \
        _score = TutorialRoll::Name(dice);                                                                             \
        _scoreType = RollCategory::Category;                                                                           \
        return _score;                                                                                                 \
    }

RUVO_TUTORIAL_JUDGE(ScoreThreeOfAKind, ThreeOfAKind)
RUVO_TUTORIAL_JUDGE(ScoreFourOfAKind, FourOfAKind)
RUVO_TUTORIAL_JUDGE(ScoreFullHouse, FullHouse)
RUVO_TUTORIAL_JUDGE(ScoreSmallStraight, SmallStraight)
RUVO_TUTORIAL_JUDGE(ScoreLargeStraight, LargeStraight)
RUVO_TUTORIAL_JUDGE(ScoreChance, Chance)
#undef RUVO_TUTORIAL_JUDGE

int Board::ScoreFiveOfAKind()
{
    // No roll yet: nothing to judge, nothing recorded.
    if (_dazuData[0].CurrentValue == 0)
        return 0;
    // The test above looks at the first die alone, where a value of 0 means that nothing has been
    // rolled.
    const auto values = CurrentDazuValues();
    _score = TutorialRoll::ScoreFiveOfAKind(std::vector<std::int32_t>(values.begin(), values.end()));
    _scoreType = RollCategory::Quintara;
    return _score;
}

// --- Choosing a cell

void Board::PlayDazu(RollCategory category)
{
    // The script's step hears of the tap before any score state changes. Both the step and its
    // callback are optional.
    if (auto step = _flow ? _flow->CurrentStep() : nullptr; step && step->OnScoreClicked)
        step->OnScoreClicked(category);
    // Must be set before PassCanSubmit below, because CanSubmit answers false while no category is
    // chosen.
    _scoreType = category;
    RaiseBool("HasScored", true);
    PassCanSubmit();
    const bool bonus = _hasQuintaraBonus;
    const int value = static_cast<int>(category);
    int judged = 0;
    // Values 0 to 5 are the upper section: value 2 calls ScoreTop(3), which records category 2
    // again. A category that matches no branch is judged as 0.
    if (value >= 0 && value <= 5)
        judged = ScoreTop(value + 1);
    else if (category == RollCategory::ThreeOfAKind)
        judged = ScoreThreeOfAKind();
    else if (category == RollCategory::FourOfAKind)
        judged = ScoreFourOfAKind();
    else if (category == RollCategory::FullHouse)
        judged = ScoreFullHouse();
    else if (category == RollCategory::SmallStraight)
        judged = ScoreSmallStraight();
    else if (category == RollCategory::LargeStraight)
        judged = ScoreLargeStraight();
    else if (category == RollCategory::Quintara)
        judged = ScoreFiveOfAKind();
    else if (category == RollCategory::Chance)
        judged = ScoreChance();
    // The five-of-a-kind bonus goes into the pending figure but not into _score.
    // SubmitTurnWithFlag adds it when it writes the cell, so putting it into _score here would
    // count it twice.
    const int pending = judged + (bonus ? GameBoardCellViewModel::FiveOfAKindBonus : 0);
    if (auto* cell = CellOf(category))
        cell->SetPendingScore(pending);
    // Raised even when no cell was found for the category; without a game or a game id, the id is
    // sent as an empty string.
    SelectedGameboardCellChangedEvent selected;
    selected.GameId = _game && _game->GameId ? *_game->GameId : std::string();
    selected.RollCategory = category;
    selected.PendingScore = pending;
    selected.IsTutorial = true;
    DomainEvents::Raise(selected);
}

// A tap on a locked cell is passed to the script's step and nothing more: no category is chosen,
// no score is judged and no event is raised.
void Board::LockedCellClicked(RollCategory category)
{
    if (auto step = _flow ? _flow->CurrentStep() : nullptr; step && step->OnScoreClicked)
        step->OnScoreClicked(category);
}

// --- Submitting

void Board::SubmitTurn()
{
    // One submission at a time; a script that disabled submitting keeps the turn open.
    if (IsSubmittingTurn() || _disableSubmitTurns || !_game)
        return;
    // Without a chosen category the refresh and the input block are skipped, so the player can
    // still pick a cell after the alert that ScoreTurn raises.
    const bool blocked = _isCatBotGame && _scoreType;
    if (blocked) {
        GameboardRefreshEvent refresh;
        refresh.GameId = _game->GameId.value_or("");
        refresh.UpdateContext = GameDataUpdateContext::TurnSubmitted;
        refresh.IsTutorial = true;
        DomainEvents::Raise(refresh);
        BlockUserInput();
    }
    // Taken before the sheet is written, so _previousBonusScore holds the upper score from before
    // this turn. With 60 on the sheet and a turn worth 12 in the upper section, it keeps 60 while
    // CheckLeftSectionBonus later sees 72. The argument false holds back the property events,
    // which follow after the submission.
    UpdatePreviousBonusScore(false);
    _lastSubmittedScore = _score;
    if (_hasQuintaraBonus && _rulesService && _score >= _rulesService->FiveOfAKindBonusValue())
        _lastSubmittedScore -= _rulesService->FiveOfAKindBonusValue();
    // False means that no category was chosen or there is no device player. The script then does
    // not advance and no opponent turn is triggered.
    if (!SubmitTurnWithFlag(true, std::nullopt))
        return;
    // Has to follow the submission, since it reads the sheet with the new score in it.
    CheckLeftSectionBonus();
    RaisePropertyChanged("UpperBonusProgressText", engine::Value(UpperBonusProgressText()));
    RaisePropertyChanged("UpperBonusProgress", engine::Value(UpperBonusProgress()));
    ProgressTutorial();
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(PostSubmitTurnEffects());
    RaiseTrigger("OpponentTurn");
    RaisePropertyChanged("DevicePlayerSubmitScore", engine::Value(_lastSubmittedScore));
    // Cleared at the end because ScoreTurn and SubmitTurnWithFlag both read it. From here
    // CanSubmit is false until a category is recorded again.
    _scoreType.reset();
    PassCanSubmit();
}

// Raises the submitting flag, finds the cell with the pending score and starts the score's flight.
// It writes nothing to the sheet; SubmitTurnWithFlag does that after this returns.
void Board::ScoreTurn()
{
    SetIsSubmittingTurn(true);
    if (!_scoreType) {
        AlertEvent alert;
        alert.Message = Text("TurnWithNoScore", "Tap on a score combination on the scoreboard before playing your dice",
            "This message is called when a user tries to submit their turn without playing any die.");
        DomainEvents::Raise(alert);
        // Nothing was played: the flag clears without the played-turn event.
        _isSubmittingTurn = false;
        // With the flag already down, this call passes over the event branch and just refreshes
        // the board's roll and submit states.
        SetIsSubmittingTurn(false);
        return;
    }
    // Cells are held by handles, which can come back null, so each is tested before use. The first
    // live cell with a pending score is taken.
    GameBoardCellTutorialViewModel* cell = nullptr;
    for (const auto& handle : _cells)
        if (auto* live = handle.Get(); live && live->HasPendingScore()) {
            cell = live;
            break;
        }
    if (!cell)
        return;
    // Remembered because SetIsSubmittingTurn and PostSubmitTurnEffects need the cell after this
    // method has returned.
    if (_game && !_game->IsLocalGame())
        _scoredCell = cell;
    if (_game && !_game->IsTournament())
        cell->BeginScrollTo(0.1f);
    // The fields below mark a flight as under way, so they are left alone when the board is not
    // active and no flight will start.
    if (!IsActiveAndEnabled() || !GetGameObject().ActiveInHierarchy())
        return;
    // Both marks are set before the event is raised, so a handler that runs at once already sees
    // the flight as under way.
    cell->HasPendingAnimation = true;
    _submitFlightUnderway = true;
    DomainEvents::Raise(DazuSubmitAnimationEvent(
        engine::Handle<uikit::RectTransform>(cell->ScoreTargetTransform()), true, cell->RollCategory(), -1, true));
}

// Runs ScoreTurn, then writes the turn into the device player's state and brings the totals, cells
// and events up to date. It returns true once all of that is done.
bool Board::SubmitTurnWithFlag(bool, std::optional<bool>)
{
    ScoreTurn();
    // ScoreTurn returns nothing, so a missing category is how its refusal shows here. It has
    // already lowered the submitting flag in that case.
    if (!_scoreType)
        return false;
    const auto device = _game ? _game->DevicePlayer() : nullptr;
    if (!device) {
        // ScoreTurn raised the flag; left up, it would make SubmitTurn return at its first check
        // from then on.
        SetIsSubmittingTurn(false);
        return false;
    }
    if (!device->State)
        device->State = std::make_shared<ClientGameState>();
    auto& state = *device->State;
    state.NeedsToPlay = true;
    state.TurnOver = true;
    ++state.TurnCount;
    AdvanceTimestamp(state);
    // Unplayed cells hold -1 rather than 0, because a played cell may score 0 and IsCellPlayed
    // counts anything from 0 up as played.
    if (!state.GameBoard)
        state.GameBoard = std::vector<std::int32_t>(MaxTurns, -1);
    const auto index = static_cast<std::size_t>(*_scoreType);
    // A sheet that is too short grows just far enough: with 5 entries and index 8 it becomes 9
    // long, and the new entries start as unplayed.
    if (state.GameBoard->size() <= index)
        state.GameBoard->resize(index + 1, -1);
    const int bonusValue
        = _rulesService ? _rulesService->FiveOfAKindBonusValue() : GameBoardCellViewModel::FiveOfAKindBonus;
    (*state.GameBoard)[index] = _score + (_hasQuintaraBonus ? bonusValue : 0);
    // When the device player is the second player, making a move also accepts the game.
    if (_game->Player2 == device)
        _game->IsGameAccepted = true;
    _game->LastMoveDate = ServerClock::ApproximateServerTime().UtcNow();
    // The stored cells carry their five-of-a-kind bonus; the upper bonus comes on top.
    device->Score = static_cast<int>(state.GetScore());
    device->Rolls = state.Rolls;
    RefreshCells();
    RaisePropertyChanged("PlayerScore", engine::Value(device->Score));
    UpdateGameboardScoresAnimation(true);
    // Lowered last, because this call raises PlayedTurnEvent, which reads the new score and turn
    // count written above.
    SetIsSubmittingTurn(false);
    return true;
}

void Board::SetIsSubmittingTurn(bool value)
{
    // Only the change from submitting to not submitting announces a played turn; repeated calls
    // with false raise nothing.
    if (_isSubmittingTurn && !value) {
        PlayedTurnEvent played;
        played.TurnNumber = 14 - TurnsRemaining();
        played.IsTutorial = true;
        const auto device = _game ? _game->DevicePlayer() : nullptr;
        const auto opponent = _game ? _game->OpponentPlayer() : nullptr;
        // Without both players the event still goes out, carrying just the turn number and the
        // tutorial mark.
        if (device && opponent) {
            played.GameId = _game->GameId.value_or("");
            played.IsLocalGame = _game->IsLocalGame();
            played.PlayerDto = std::make_shared<PlayerDtoClientPlayerData>(device);
            played.OpponentUserId = opponent->UserId;
            // The comparison is strict, so a tie such as 120 to 120 is not reported as winning.
            played.IsWinning = opponent->Score < device->Score;
            if (_scoredCell) {
                played.DevicePlayerScore = _scoredCell->DevicePlayerScore();
                played.HasQuintaraBonus = _scoredCell->HasQuintaraBonus();
                played.IsUpperCell = _scoredCell->IsUpperCell();
            }
        }
        // Lowered before the event is raised, so a handler sees the submission as finished, and a
        // nested call with false does not announce the turn a second time.
        _isSubmittingTurn = false;
        DomainEvents::Raise(played);
    }
    _isSubmittingTurn = value;
    SetIsNavigationLocked(value);
    RaiseBool("CanRoll", CanRoll());
    PassCanRoll();
    PassCanSubmit();
    SetIsNavigationLocked(true);
}

// After the player's turn the player's score is announced; otherwise the opponent's is, and that
// only in a cat-bot game.
void Board::UpdateGameboardScoresAnimation(bool playerSubmitted)
{
    if (playerSubmitted)
        DomainEvents::Raise(ScoreChangedEvent {true, PlayerScore(), true, true, 0});
    else if (_isCatBotGame)
        DomainEvents::Raise(ScoreChangedEvent {false, OpponentScore(), true, true, 0});
}

engine::Routine Board::PostSubmitTurnEffects()
{
    co_await engine::WaitUntil([this] { return !_isSubmittingTurn; });
    // Tested after the wait, since the board may have been disabled in the meantime.
    if (_scoredCell && IsActiveAndEnabled())
        RaiseTrigger("DevicePlayerSubmittedTurn", engine::Value(_scoredCell->ScoreTargetTransform()));
}

engine::Routine Board::DelayForSubmitTurnEffect(float delay, GameBoardCellViewModel* cell)
{
    co_await engine::WaitForSeconds {delay};
    _showPlayerDazu = false;
    RaiseBool("DevicePlayerHasRolled", DevicePlayerHasRolled());
    // A null cell or one of another type still fires the trigger, but with a null target
    // transform.
    auto* tutorialCell = dynamic_cast<GameBoardCellTutorialViewModel*>(cell);
    RaiseTrigger("DevicePlayerSubmittedTurn",
        engine::Value(
            tutorialCell ? tutorialCell->ScoreTargetTransform() : static_cast<uikit::RectTransform*>(nullptr)));
}

// --- The upper bonus

void Board::UpdatePreviousBonusScore(bool raisePropertiesChanged)
{
    const auto state = DeviceState(_game);
    // This snapshot, not the live sheet, feeds the upper bonus, the progress and its text, so they
    // move only when this method runs.
    _previousBonusScore = state ? static_cast<int>(state->GetUpperScoreForBonus()) : 0;
    if (!raisePropertiesChanged)
        return;
    RaisePropertyChanged("UpperBonusProgress", engine::Value(UpperBonusProgress()));
    RaisePropertyChanged("UpperBonusProgressText", engine::Value(UpperBonusProgressText()));
    RaiseBool("DevicePlayerHasAttainedBonus", DevicePlayerHasAttainedBonus());
}

// Raises the bonus event once: the flag set at the end stops later turns from raising it again
// while the upper score stays at 63 or more.
void Board::CheckLeftSectionBonus()
{
    // Judged on the sheet with this turn's score in it, so the event comes with the turn that reaches the bonus.
    const auto state = DeviceState(_game);
    if (_devicePlayerBonusAnimationPlayed || !state || state->GetUpperScoreForBonus() < UpperBonusThreshold)
        return;
    DomainEvents::Raise(BonusAttainedEvent {true, true});
    _devicePlayerBonusAnimationPlayed = true;
}

// --- Properties

bool Board::CanSubmit() const
{
    if (_disableSubmitTurns || IsSubmittingTurn() || !IsGamePlayable())
        return false;
    return _scoreType.has_value();
}

int Board::TurnsRemaining() const
{
    const auto state = DeviceState(_game);
    return state ? MaxTurns - state->TurnCount : MaxTurns;
}

std::string Board::TurnsRemainingText() const
{
    return StringExtensions::LeanFormatValues(
        Text("TurnsRemainingText", "~ turns left", "Turns remaining text shown on gameboard"), TurnsRemaining());
}

int Board::PlayerUpperSubtotal() const
{
    const auto state = DeviceState(_game);
    return state ? static_cast<int>(state->GetUpperScoreForBonus()) : 0;
}

int Board::PlayerUpperTotal() const
{
    const auto state = DeviceState(_game);
    // The section score is read live, while the bonus comes from the snapshot. With 65 on the
    // sheet and a snapshot of 60, no bonus is included yet.
    return state ? static_cast<int>(state->GetUpperScore()) + PlayerUpperBonus() : 0;
}

int Board::PlayerLowerTotal() const
{
    const auto state = DeviceState(_game);
    return state ? static_cast<int>(state->GetLowerScore()) : 0;
}

int Board::PlayerUpperBonus() const
{
    // A snapshot of 62 gives 0 and one of 63 gives 35.
    return _previousBonusScore >= UpperBonusThreshold ? UpperBonus : 0;
}

bool Board::DevicePlayerHasAttainedBonus() const
{
    return _previousBonusScore >= UpperBonusThreshold;
}

float Board::UpperBonusProgress() const
{
    // The zero test guards the division below. The clamp then keeps the result between 0 and 1: 30
    // of 60 gives 0.5, and 80 of 60 gives 1.
    if (!_rulesService || _rulesService->UpperScoreNeededForBonus() == 0)
        return 0;
    return std::clamp(
        static_cast<float>(_previousBonusScore) / static_cast<float>(_rulesService->UpperScoreNeededForBonus()), 0.0f,
        1.0f);
}

std::string Board::UpperBonusProgressText() const
{
    // The text is empty once the bonus is reached. Before that, a snapshot of 30 with 63 needed
    // reads "30/63".
    if (!DeviceState(_game) || _previousBonusScore >= UpperBonusThreshold || !_rulesService)
        return {};
    return Format("{0:n0}/{1:n0}", _previousBonusScore, _rulesService->UpperScoreNeededForBonus());
}

void Board::SetShouldShowCellScoreAnimation(bool value)
{
    if (_isCellScoreAnimationDisplayed == value)
        return;
    _isCellScoreAnimationDisplayed = value;
    RaiseBool("ShouldShowCellScoreAnimation", value);
}

// --- Script operations and cells

void Board::UpdatePlayerScore()
{
    RaisePropertyChanged("TotalPlayerScore", engine::Value(PlayerScore()));
    RefreshCells();
}

void Board::RefreshCells()
{
    for (const auto& cell : _cells)
        if (auto* live = cell.Get()) {
            // The game is set before the refresh, so that the cell's properties are read from the
            // current game.
            live->SetGame(_game);
            live->RefreshAllProperties();
        }
}

// Logs a warning and returns null when there is no cell for the category, so callers must test the
// result.
GameBoardCellViewModel* Board::GetScoreCell(RollCategory category) const
{
    if (auto* cell = CellOf(category))
        return cell;
    LogManager::Instance()
        .GetLogger("TutorialNewGameboardViewModelVeo")
        ->Warn("No ScoreCell available for " + wire::EnumToString(category));
    return nullptr;
}

uikit::RectTransform* Board::GetRectTransformOfScoreCell(RollCategory category) const
{
    if (auto* cell = CellOf(category))
        return uikit::RectTransform::Of(cell->GetGameObject());
    LogManager::Instance()
        .GetLogger("TutorialNewGameboardViewModelVeo")
        ->Warn("No RectTransform available for " + wire::EnumToString(category));
    return nullptr;
}

void Board::ClearAllOppScores()
{
    for (const auto& cell : _cells)
        if (auto* live = cell.Get())
            live->ClearOppScore();
}

bool Board::IsCellPlayed(RollCategory category) const
{
    const auto state = DeviceState(_game);
    if (!state || !state->GameBoard)
        return false;
    // The cast makes a negative category a huge index, which the bounds test below turns into "not
    // played", as it does for a sheet that is too short.
    const auto index = static_cast<std::size_t>(category);
    return index < state->GameBoard->size() && (*state->GameBoard)[index] >= 0;
}

} // namespace ruvo::ui
