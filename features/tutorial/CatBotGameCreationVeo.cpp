/*
 * Builds the turns of the onboarding game against the bot: three scripted turns, a run of
 * free-play turns and a scripted last turn. CreateAllTurns points the shared static gameboard at
 * the view model and fills the static turn list; the steps' callbacks run later and fetch the
 * board through B(). A player's step ends in ProgressTutorial, which tidies the board and moves on
 * with NextStepOf; the bot's step then writes its roll into the game. CreateAllTurns must
 * therefore run before any step does, and the board must live as long as steps can run.
 */
#include "features/tutorial/CatBotGameCreationVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "core/games/LastRollDto.h"
#include "core/games/PlayerDto.h"
#include "core/games/RollCategoryWithPoints.h"
#include "features/tutorial/TutorialCreationUtils.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialScriptSteps.h"
#include "game/model/Game.h"
#include "game/tutorial/CatBotRolls.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

using namespace script;
using enum RollCategory;
using Action = std::function<void()>;

// Looked up at each use instead of being captured, so the callbacks follow the board given to the
// latest CreateAllTurns. The pointer must be non-null by the time a callback runs.
Board& B()
{
    return *CatBotGameCreationVeo::gameboard;
}

// The service is asked for on each call, so one registered later takes over from the fallback.
RandomGenerator& Random()
{
    if (auto* shared = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return shared->Random();
    // Built once, on the first call that finds no service. The mask keeps the low 31 bits of the
    // clock, so the cast to int32 gives a seed that is not negative.
    static RandomGenerator fallback(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    return fallback;
}

std::shared_ptr<LastRollDto> MakeRoll(RollCategory category, std::int32_t points, std::vector<std::int32_t> dice)
{
    RollCategoryWithPoints scored(category, points);
    auto roll = std::make_shared<LastRollDto>(&scored);
    roll->Ruvo = std::move(dice);
    return roll;
}

// A sheet of 13 cells indexed by the category's enum value, which must lie in 0 to 12. Cells not
// named stay at -1, not scored yet: Grid({}) is an empty sheet, and {FullHouse, 25} fills that one
// cell.
std::vector<std::int32_t> Grid(std::initializer_list<std::pair<RollCategory, int>> cells)
{
    std::vector<std::int32_t> grid(13, -1);
    for (const auto& [category, value] : cells)
        grid[static_cast<std::size_t>(category)] = value;
    return grid;
}

std::shared_ptr<TutorialTurn> InstantiateTurn(const Action& next, int turnNumber)
{
    auto turn = std::make_shared<TutorialTurn>("CatBotGame", next);
    turn->UnlocalizedName = "CatBotTurn" + std::to_string(turnNumber);
    turn->Name = turn->UnlocalizedName;
    return turn;
}

// One of the scripted turns (1 to 3) or the last turn.
struct Scripted {
    // Also chooses behaviour: number 1 gets the bot's intro popup and the second hold step without
    // a new die to pick.
    int Number = 1;
    std::optional<std::vector<std::int32_t>> Grid; // none: the game's grid stays
    std::optional<int> TurnCount;
    std::vector<std::int32_t> Queue;
    // Dice are numbered from 1 here. Keep holds the dice the player must hold, Lock the remaining
    // ones, and Wiggle the dice still to be picked: keeping 1, 2 and 4 goes with locking 3 and 5.
    DazuMask Keep1, Lock1;
    std::vector<int> Wiggle1;
    DazuMask Keep2, Lock2;
    std::vector<int> Wiggle2;
    std::optional<DazuMask> LocksWhenHeld2;
    // An absent category is also what makes BuildScripted treat the turn as the last one. When it
    // is present, Grid, TurnCount, ScoringLock, FtueStep and BotRoll must be set too, because the
    // steps dereference them.
    std::optional<RollCategory> Category; // none: the first open cell
    std::optional<int> ScoringLock;
    const char* FtueStep = nullptr;
    std::shared_ptr<LastRollDto> BotRoll; // none: from the pools
};

// The turn opening of the scripted turns 1 to 3.
void OpenScriptedTurn(const Scripted& turn)
{
    auto& board = B();
    board.EnableDieToggleDesiredStateCheck = true;
    // The sheet and the turn count come from the script, not from the game, so the lesson starts
    // from the state it was written for: turn 2 opens with 25 in FullHouse and a count of 1.
    board.SetPlayerGameboard(*turn.Grid);
    board.SetPlayerRolledDie(turn.Queue);
    board.SetPlayerTurnCount(*turn.TurnCount);
    board.HandleTurnStarted();
    board.SetRollsRemaining(3);
    // -1 stands for no roll yet in this turn; the first roll is number 0.
    board.SetCurrentRollSequenceNumber(-1);
    board.SetHeldDazuArray({0, 0, 0, 0, 0});
    board.SetSubmitTurnsDisabled(true);
    board.SetShowScoreArrows(false);
    board.SetShowDazuRoll(true);
    board.SetGame(board.GetGame());
    board.SetShowHeader(false);
    board.SetShowOpponentsRoll(false);
    board.SetScoreboardScrolls(false);
    board.SetHideFullButtons(true);
    board.SetShowNext(false);
    board.StartDevicePlayerTurn();
    board.SetShowRoll(true);
    board.SetShowTutorialMessage(false);
    board.StartBounce(Buttons::ROLL);
    RollingOn(board);
    board.SetDetectGameboardClick(true);
    if (turn.Number == 1)
        CatBotGameCreationVeo::ShowBotIntroPopup();
}

void OpenLastTurn(const Scripted& turn)
{
    auto& board = B();
    // Undoes what a free-play turn leaves behind: its play step stops rolls from progressing the
    // tutorial and hides the roll button when it ends. Without this the first roll could not lead
    // to the hold step.
    board.SetDisableProgressTutorialOnRoll(false);
    board.SetForceHideRoll(false);
    board.FreePlay = false;
    // Free-play turns switch this check off; the scripted holds need it on again.
    board.EnableDieToggleDesiredStateCheck = true;
    board.SetPlayerRolledDie(turn.Queue);
    board.HandleTurnStarted();
    board.SetRollsRemaining(3);
    board.SetCurrentRollSequenceNumber(-1);
    board.SetHeldDazuArray({0, 0, 0, 0, 0});
    board.SetSubmitTurnsDisabled(true);
    board.SetShowScoreArrows(false);
    board.SetShowDazuRoll(true);
    // The cells stay locked through the roll and hold steps; LastScoreStep unlocks them.
    board.SetLockAllCells(true);
    board.SetDieHoldLocks(NoDazu);
    board.SetGame(board.GetGame());
    board.SetShowHeader(false);
    board.SetShowOpponentsRoll(false);
    board.SetScoreboardScrolls(false);
    board.SetHideFullButtons(true);
    board.SetShowNext(false);
    board.StartDevicePlayerTurn();
    board.SetShowRoll(true);
    board.SetShowTutorialMessage(false);
    board.StartBounce(Buttons::ROLL);
    board.SetShowPlay(false);
    board.SetGameboardCellsAnimated(false, {});
    RollingOn(board);
    board.SetDetectGameboardClick(true);
}

// Locks all dice and forces the roll off: the end of every roll step and hold step.
void CloseRoll(Board& board)
{
    LockAll(board);
    RollingOff(board);
}

// The opening step of a scripted turn: execute sets up the board, and the roll itself progresses
// to the first hold. The turn owns its steps, so the callbacks keep it as a WeakTurn; a shared
// pointer would tie the two in a cycle.
std::shared_ptr<TutorialStep> FirstRollStep(Action execute, WeakTurn self)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = std::move(execute);
    step->OnInactivity = [] { B().ShowRollPrompt(true); };
    step->ProgressTutorial = [self] {
        auto& board = B();
        board.ClearAllArrows();
        board.SetForceHideRoll(false);
        board.StopBounce(Buttons::ROLL);
        board.HideRollPrompt(true);
        RollingOff(board);
        LockAll(board);
        NextStepOf(self);
    };
    return step;
}

// A hold step: the dice to keep must be held before the roll; locksWhenHeld are set again once they are.
std::shared_ptr<TutorialStep> HoldStep(
    DazuMask keep, Action execute, std::optional<DazuMask> locksWhenHeld, bool advanceAndClear, WeakTurn self)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = std::move(execute);
    step->RollCheck = [keep] { return TutorialCreationUtils::CheckDazuHeldAndShowArrows(B(), keep); };
    step->OnInactivity = [keep] {
        if (TutorialCreationUtils::CheckDazuHeldAndShowPrompts(B(), keep))
            B().ShowRollPrompt(false);
    };
    step->RepeatInactivityCheck = true;
    // Without these locks no selection callback is set, and the roll keeps the state that execute
    // gave it.
    if (locksWhenHeld)
        step->AllDazuSelected = [locks = *locksWhenHeld](bool all) {
            auto& board = B();
            if (all) {
                RollingByRule(board);
                board.SetDieHoldLocks(locks);
                board.StartBounce(Buttons::ROLL);
            } else {
                // Releasing a die takes back the prompt alone; RollCheck tests the dice again
                // before the roll.
                board.HideRollPrompt(false);
            }
            board.RestartInactivityCheck();
        };
    step->ProgressTutorial = [self, advanceAndClear] {
        auto& board = B();
        // False for the second hold of turn 1, which starts no wiggle of its own.
        if (advanceAndClear) {
            board.AdvanceDelayedAction();
            board.ClearAllArrows();
        }
        board.HideRollPrompt(false);
        CloseRoll(board);
        NextStepOf(self);
    };
    return step;
}

// The bot's turn: its roll shown, then after a while written into its sheet, which saves the game.
std::shared_ptr<TutorialStep> BotStep(std::function<std::shared_ptr<LastRollDto>()> roll, WeakTurn self)
{
    auto step = std::make_shared<TutorialStep>();
    // The roll is asked for when the step runs, not when the turn is built, so a roll from the
    // pools is picked by the scores and open categories of that moment.
    step->Execute = [roll, self] {
        auto& board = B();
        auto lastRoll = roll();
        if (auto game = board.GetGame()) {
            // For the bot's first scripted roll the default format gives "12 on " followed by the
            // localized name of Sixes. If no text comes back, the last move is cleared.
            const auto text = LocalizationManager::GetFormattedString("DMSLastMoveText", std::string("{0:n0} on {1}"),
                std::string("Shown as the banner text on the gameboard for each player's previous move"),
                lastRoll->Points, RollCategoryLocalizedNames::GetLocalizedName(lastRoll->Category));
            game->LastMove = text.value_or("");
        }
        board.SetOpponentLastRoll(lastRoll);
        board.SetWaitingForDMSTurn(false);
        board.SetShowHeader(true);
        board.SetShowOpponentsRoll(true);
        board.DelayAction(CatBotGameCreationVeo::BotRollMessageDuration, [lastRoll, self] {
            auto& b = B();
            // Player2 gets the roll and the points before the board is told to update. From a
            // score of 0 the three scripted rolls bring the bot to 12, 52 and 78.
            if (auto game = b.GetGame(); game && game->Player2) {
                game->Player2->LastRoll = lastRoll;
                game->Player2->Score += lastRoll->Points;
            }
            b.UpdateOpponentScore();
            b.RefreshCells();
            b.SetOpponentGameboardScore(lastRoll->Category, lastRoll->Points);
            NextStepOf(self);
        });
    };
    return step;
}

// After the player's submission: the bot's turn comes after a short while.
void HandToBot(Board& board, const WeakTurn& self)
{
    // BotStep ends this waiting state and brings the header back when the bot's roll is shown.
    board.SetWaitingForDMSTurn(true);
    board.SetShowHeader(false);
    board.SetDisableNext(true);
    board.DelayAction(CatBotGameCreationVeo::BotRollingMessageDuration, [self] { NextStepOf(self); });
}

// The player must score in the one target cell. Until it is filled, inactivity points at the
// category; afterwards it asks for the submission. ftueStep must not be null, as it is copied into
// a string that the callback owns.
std::shared_ptr<TutorialStep> ScriptedScoreStep(RollCategory target, int lockedDie, const char* ftueStep, WeakTurn self)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = [target, lockedDie] {
        auto& board = B();
        board.SetSubmitTurnsDisabled(true);
        board.FreePlay = false;
        board.SetDieHoldLocks(Dice({lockedDie}));
        // Lock everything first, then open the target; the other way round the target would be
        // locked as well.
        board.SetLockAllCells(true);
        board.SetLockCell(target, false);
        Animate(board, target);
        board.ScrollToScore(target);
    };
    step->OnInactivity = [target] {
        if (B().IsCorrectCellFilled())
            B().ShowSubmitPrompt(true);
        else
            B().ShowRollCategoryPrompt(target);
    };
    step->RepeatInactivityCheck = true;
    step->OnScoreClicked
        = [target](RollCategory clicked) { TutorialCreationUtils::CheckScoreClicked(B(), clicked, target); };
    // Dismissing the tip puts the step back to pointing at the target and restarts the wait for
    // the next prompt.
    step->OnScoreTipDismissed = [target] {
        Animate(B(), target);
        B().HideSubmitPrompt(true);
        B().RestartInactivityCheck();
    };
    step->ProgressTutorial = [target, step = std::string(ftueStep), self] {
        auto& board = B();
        RaiseOnboardingStep(step, true, true);
        board.SetLockCell(target, true);
        board.FreePlay = false;
        board.SetShowPlay(false);
        board.UpdatePlayerScore();
        board.SetForceHideRoll(true);
        board.HideRollCategoryPrompt(target);
        board.HideSubmitPrompt(true);
        // Reset for the next scoring step, whose inactivity check would otherwise ask for a
        // submission before a cell was chosen.
        board.SetIsCorrectCellFilled(false);
        HandToBot(board, self);
    };
    return step;
}

// The last turn's target: the first cell, in the board's order, the player has not scored.
RollCategory FirstOpenCell()
{
    // Null cells are skipped. If every cell has been played, the result is Chance.
    for (const auto& cell : B().Cells())
        if (cell && !B().IsCellPlayed(cell->RollCategory()))
            return cell->RollCategory();
    return Chance;
}

std::shared_ptr<TutorialStep> LastScoreStep(WeakTurn self)
{
    auto step = std::make_shared<TutorialStep>();
    // Shared by two callbacks: Execute writes the target and OnScoreClicked reads it. It cannot be
    // fixed when the turn is built, because the free-play turns decide which cell is left open.
    auto target = std::make_shared<RollCategory>(Chance);
    step->Execute = [target] {
        auto& board = B();
        board.SetSubmitTurnsDisabled(false);
        board.FreePlay = false;
        board.SetForceHideRoll(false);
        board.SetLockAllCells(false);
        *target = FirstOpenCell();
        Animate(board, *target);
    };
    step->OnScoreClicked
        = [target](RollCategory clicked) { TutorialCreationUtils::CheckScoreClicked(B(), clicked, *target); };
    step->ProgressTutorial = [self] {
        auto& board = B();
        board.FreePlay = false;
        board.SetShowPlay(false);
        board.UpdatePlayerScore();
        board.SetIsCorrectCellFilled(false);
        // The same handover as HandToBot, with the held dice released and the roll hidden on top.
        board.SetWaitingForDMSTurn(true);
        board.SetShowHeader(false);
        board.SetDisableNext(true);
        board.SetHeldDazuArray({0, 0, 0, 0, 0});
        board.SetForceHideRoll(true);
        board.DelayAction(CatBotGameCreationVeo::BotRollingMessageDuration, [self] { NextStepOf(self); });
    };
    return step;
}

// Strings together five steps: roll, hold, hold, score, bot. The scripted turns and the last one
// share the holds and differ in how they open, score and choose the bot's roll.
std::shared_ptr<TutorialTurn> BuildScripted(const Action& next, const Scripted& data)
{
    auto turn = InstantiateTurn(next, data.Number);
    WeakTurn self = turn;
    const bool last = !data.Category.has_value();
    // The data is captured by value, since the caller's Scripted is a local that is gone by the
    // time the steps run.
    auto first = FirstRollStep(
        [data, last] {
            if (last)
                OpenLastTurn(data);
            else
                OpenScriptedTurn(data);
        },
        self);
    auto hold1 = HoldStep(
        data.Keep1,
        [data] {
            auto& board = B();
            board.SetDieHoldLocks(data.Lock1);
            Wiggle(board, data.Wiggle1);
            RollingOff(board);
        },
        data.Lock1, true, self);
    std::shared_ptr<TutorialStep> hold2;
    if (data.Number == 1) {
        // The same dice to keep, still held: only the roll returns to the board's rule.
        hold2 = HoldStep(
            data.Keep2, [] { RollingByRule(B()); }, std::nullopt, false, self);
    } else {
        hold2 = HoldStep(
            data.Keep2,
            [data] {
                auto& board = B();
                board.SetDieHoldLocks(data.Lock2);
                Wiggle(board, data.Wiggle2);
                RollingOff(board);
            },
            data.LocksWhenHeld2, true, self);
    }
    // The optionals are dereferenced on the scripted branch alone; the last turn leaves them
    // empty.
    auto score = last ? LastScoreStep(self) : ScriptedScoreStep(*data.Category, *data.ScoringLock, data.FtueStep, self);
    // A scripted roll is copied on each run, because the step hands the object to the board and to
    // Player2; the script's own roll stays as written. The last turn asks for a roll with which
    // the bot loses.
    auto bot = last ? BotStep([] { return CatBotGameCreationVeo::FindSuitableBotRoll(true); }, self)
                    : BotStep([roll = data.BotRoll] { return std::make_shared<LastRollDto>(*roll); }, self);
    turn->AddSteps({first, hold1, hold2, score, bot});
    turn->IsFinalTurn = last;
    return turn;
}

// The player rolls, holds and scores freely, so one play step covers everything between the first
// roll and the submission. freeIndex counts from 0 and must be valid in both the roll table and
// the suggestion table; index 0 becomes CatBotTurn4.
std::shared_ptr<TutorialTurn> BuildFreePlayTurn(const Action& next, int freeIndex)
{
    auto turn = InstantiateTurn(next, freeIndex + 4);
    turn->InactivityInterval = TutorialManagerVeo::OnboardingBotGameInactiveTimeForPrompt();
    WeakTurn self = turn;
    const auto& suggested = CatBotRolls::FreePlayDazuToHold()[static_cast<std::size_t>(freeIndex)];

    auto start = std::make_shared<TutorialStep>();
    start->Execute = [freeIndex] {
        auto& board = B();
        BeginFreePlayTurn(board);
        // Any dice may be held here, so there is no desired state to compare with.
        board.EnableDieToggleDesiredStateCheck = false;
        board.SetPlayerRolledDie(CatBotRolls::FreePlayTurnsRolls()[static_cast<std::size_t>(freeIndex)]);
        board.EnableSubmitTurns();
        // The first roll has to progress from this step to the play step, which then disables this
        // so that further rolls stay within it.
        board.SetDisableProgressTutorialOnRoll(false);
    };
    start->OnInactivity = [] { CatBotGameCreationVeo::OnFreePlayTurnInactivity(); };
    start->RepeatInactivityCheck = true;
    start->ProgressTutorial = [self] {
        B().HideRollPrompt(true);
        NextStepOf(self);
    };

    auto play = std::make_shared<TutorialStep>();
    // Shared by the play step's callbacks. Once the player rolls again, the suggestion no longer
    // fits the dice, and toggling a die leaves the animation alone.
    auto rolled = std::make_shared<bool>(false);
    play->Execute = [suggested, rolled] {
        *rolled = false;
        B().SetDisableProgressTutorialOnRoll(true);
        if (!suggested.empty())
            B().DelayAction(
                CatBotGameCreationVeo::FreePlayTurnsSuggestionDelay, [suggested] { Wiggle(B(), suggested); });
    };
    // Accepts whatever dice are held, unlike the check of a hold step, and ends the suggestion's
    // wiggle.
    play->RollCheck = [suggested, rolled] {
        if (!suggested.empty())
            B().SetGameboardDieAnimated(false, suggested);
        *rolled = true;
        return true;
    };
    play->OnDieToggled = [suggested, rolled](int index, bool held) {
        if (!*rolled) {
            // The index counts from 0, the suggestions from 1: index 2 is die 3. Holding a die
            // stops its wiggle; releasing it starts the wiggle again if it was suggested.
            const int number = index + 1;
            const bool isSuggested = std::find(suggested.begin(), suggested.end(), number) != suggested.end();
            if (held)
                B().SetGameboardDieAnimated(false, {number});
            else if (isSuggested)
                Wiggle(B(), {number});
        }
        B().RestartInactivityCheck();
    };
    play->OnInactivity = [] { CatBotGameCreationVeo::OnFreePlayTurnInactivity(); };
    play->RepeatInactivityCheck = true;
    play->ProgressTutorial = [self, freeIndex] {
        auto& board = B();
        // Reported for the first free-play turn alone, the fourth of the game.
        if (freeIndex == 0)
            RaiseOnboardingStep("fourth_turn_vs_chester", true, true);
        RollingOff(board);
        board.SetShowPlay(false);
        board.UpdatePlayerScore();
        board.SetForceHideRoll(true);
        HandToBot(board, self);
    };

    turn->AddSteps({start, play, BotStep([] { return CatBotGameCreationVeo::FindSuitableBotRoll(false); }, self)});
    return turn;
}

} // namespace

// The one store of the turns, created on first use; Turns() gives a read-only view of it.
TutorialFlow::Turns& CatBotGameCreationVeo::List()
{
    static TutorialFlow::Turns turns;
    return turns;
}

const TutorialFlow::Turns& CatBotGameCreationVeo::Turns()
{
    return List();
}

// Can be called again for a new game: the board is replaced and the list rebuilt from nothing, so
// references into the old list must not be kept. nextTurnCallback is passed to every turn.
void CatBotGameCreationVeo::CreateAllTurns(
    TutorialNewGameboardViewModelVeo* gameboardVM, std::function<void()> nextTurnCallback)
{
    gameboard = gameboardVM;
    gameboardVM->SetIsCatBotGame(true);
    gameboardVM->SetHasOpponent(true);
    if (const auto* manager = CommonServiceFactory::GetServiceIfExists<TutorialManagerVeo>())
        gameboardVM->SetOpponentName(manager->OnboardingBotName());
    auto& turns = List();
    turns.clear();
    auto add = [&turns](std::shared_ptr<TutorialTurn> turn) {
        // Taken before the push, so it equals the position in the list: turn 1 has index 0.
        turn->TurnIndex = static_cast<int>(turns.size());
        turns.push_back(std::move(turn));
    };
    const auto& next = nextTurnCallback;

    // The queue holds the five dice of the first roll, then one value per die rolled again. 4 6 1
    // 1 4 keeps all but die 2, which turns into 3 and then 4: 4 4 1 1 4, a full house. A change to
    // Keep1 or Keep2 needs a matching queue.
    Scripted turn1;
    turn1.Number = 1;
    turn1.Grid = Grid({});
    turn1.TurnCount = 0;
    turn1.Queue = {4, 6, 1, 1, 4, 3, 4};
    turn1.Keep1 = Dice({1, 3, 4, 5});
    turn1.Lock1 = Dice({2});
    turn1.Wiggle1 = {1, 3, 4, 5};
    turn1.Keep2 = Dice({1, 3, 4, 5});
    turn1.Category = FullHouse;
    turn1.ScoringLock = 4;
    turn1.FtueStep = "first_turn_vs_chester";
    turn1.BotRoll = MakeRoll(Sixes, 12, {6, 3, 4, 6, 1});
    add(BuildScripted(next, turn1));

    // 3 1 6 2 3 keeps dice 1, 2 and 4; dice 3 and 5 become 6 and 4. Die 5 is then held too, and
    // die 3 becomes 5: 3 1 5 2 4, a large straight.
    Scripted turn2;
    turn2.Number = 2;
    turn2.Grid = Grid({{FullHouse, 25}});
    turn2.TurnCount = 1;
    turn2.Queue = {3, 1, 6, 2, 3, 6, 4, 5};
    turn2.Keep1 = Dice({1, 2, 4});
    turn2.Lock1 = Dice({3, 5});
    turn2.Wiggle1 = {1, 2, 4};
    turn2.Keep2 = Dice({1, 2, 4, 5});
    turn2.Lock2 = Dice({3});
    turn2.Wiggle2 = {5};
    turn2.LocksWhenHeld2 = Dice({3});
    turn2.Category = LargeStraight;
    turn2.ScoringLock = 3;
    turn2.FtueStep = "second_turn_vs_chester";
    turn2.BotRoll = MakeRoll(LargeStraight, 40, {3, 5, 4, 2, 6});
    add(BuildScripted(next, turn2));

    // 3 3 1 3 4 keeps the three 3s; dice 3 and 5 become 3 and 6. Die 3 joins the held dice, and
    // die 5 becomes 3, which makes five 3s.
    Scripted turn3;
    turn3.Number = 3;
    turn3.Grid = Grid({{FullHouse, 25}, {LargeStraight, 40}});
    turn3.TurnCount = 2;
    turn3.Queue = {3, 3, 1, 3, 4, 3, 6, 3};
    turn3.Keep1 = Dice({1, 2, 4});
    turn3.Lock1 = Dice({3, 5});
    turn3.Wiggle1 = {1, 2, 4};
    turn3.Keep2 = Dice({1, 2, 3, 4});
    turn3.Lock2 = Dice({5});
    turn3.Wiggle2 = {3};
    // Once die 3 is held it is locked along with die 5.
    turn3.LocksWhenHeld2 = Dice({3, 5});
    turn3.Category = Quintara;
    turn3.ScoringLock = 3;
    turn3.FtueStep = "third_turn_vs_chester";
    turn3.BotRoll = MakeRoll(FourOfAKind, 26, {5, 5, 5, 5, 6});
    add(BuildScripted(next, turn3));

    for (int free = 0; free < CatBotRolls::FreePlayTurnCount; ++free)
        add(BuildFreePlayTurn(next, free));

    // Grid, TurnCount and Category stay empty, so the sheet from the free-play turns is kept and
    // the target is looked up later. 2 5 3 5 5 becomes 5 5 6 5 5 and, with die 3 rolled once more,
    // five 5s.
    Scripted last;
    last.Number = 13;
    last.Queue = {2, 5, 3, 5, 5, 5, 6, 5};
    last.Keep1 = Dice({2, 4, 5});
    last.Lock1 = Dice({1, 3});
    last.Wiggle1 = {2, 4, 5};
    last.Keep2 = Dice({1, 2, 4, 5});
    last.Lock2 = Dice({3});
    last.Wiggle2 = {1};
    last.LocksWhenHeld2 = Dice({3});
    add(BuildScripted(next, last));
}

// Feeds the pools the current totals and a test for categories the bot has already scored, then
// turns the result into the form the board shows. forceBotLose is true for the last turn alone.
std::shared_ptr<LastRollDto> CatBotGameCreationVeo::FindSuitableBotRoll(bool forceBotLose)
{
    auto& board = B();
    const auto roll = CatBotRolls::FindSuitableBotRoll(
        board.TotalPlayerScore(), board.TotalOpponentScore(), forceBotLose,
        [&board](RollCategory category) { return board.HasOpponentScoredCategory(category); }, Random());
    return MakeRoll(roll.Category, roll.Score, std::vector<std::int32_t>(roll.Roll.begin(), roll.Roll.end()));
}

// Before the first roll it asks for the roll, as often as it is called. After that it stays quiet
// while the player can still roll, and then suggests scoring. With three rolls, that means quiet
// after rolls 0 and 1 as long as CanRoll holds.
void CatBotGameCreationVeo::OnFreePlayTurnInactivity()
{
    auto& board = B();
    if (board.CurrentRollSequenceNumber() == -1) {
        board.ShowRollPrompt(true);
        return;
    }
    // The roll counter counts from 0: the player can still roll while it is below the last roll's.
    const bool canStillRoll = board.CanRoll() && board.CurrentRollSequenceNumber() < Board::MaxRolls - 1;
    if (scoreInactivityPromptShown || canStillRoll)
        return;
    // The flag is static, so it spans the free-play turns: their repeated inactivity checks do not
    // bring the prompt up again while it is set.
    scoreInactivityPromptShown = true;
    ShowInactivityPrompt();
}

} // namespace ruvo::ui
