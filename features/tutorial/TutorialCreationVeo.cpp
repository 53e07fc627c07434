/*
 * Builds the tutorial as an ordered list of turns: six scripted lessons, then free play turns
 * until TurnCount is reached. A turn is a chain of steps made of callbacks; Execute prepares the
 * board, the idle, hold and score callbacks guide the player, and ProgressTutorial tidies up and
 * hands on through NextStepOf, often only after a bubble has animated out. The callbacks share one
 * board, reached through B(), so CreateAllTurns must store it before a step runs. The scripted
 * dice, hold masks, texts and score rows describe the same games and have to be changed together.
 */
#include "features/tutorial/TutorialCreationVeo.h"

#include "core/games/LastRollDto.h"
#include "core/games/RollCategoryWithPoints.h"
#include "features/tutorial/TutorialCreationUtils.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialScriptSteps.h"
#include "game/model/Game.h"
#include "game/tutorial/CatBotRolls.h"
#include "game/tutorial/TutorialRoll.h"

#include <optional>
#include <utility>

namespace ruvo::ui {

namespace {

using namespace script;
using enum RollCategory;

// The callbacks ask for the board when they run instead of capturing it when they are built. The
// pointer is dereferenced without a check, so a call is valid only after CreateAllTurns has stored
// a live board.
Board& B()
{
    return *TutorialCreationVeo::gameboard;
}

// --- The texts

constexpr Text LearnToRoll {"VeoTutorialLearnToRoll", "Learn to <b>ROLL & SAVE</b> the Ruvo.",
    "First tutorial message. Player is prompted to Roll."};
// This wording names the number of dice and their face, so it has to agree with the scripted roll
// and with the Dice({2, 3}) mask of the hold step that shows it.
constexpr Text TapToHold {"VeoTutorialTapToHold",
    "<b>TAP</b> to <b>SAVE</b> dice between rolls!\n\nLet's <b>SAVE</b> those two <b>Fives</b>!",
    "First suggestion shown during the tutorial during the roll of the first turn after the first roll to suggest "
    "dice to hold"};
constexpr Text RollAgain {
    "VeoTutorialRollAgain", "<b>ROLL AGAIN!</b>", "Tutorial prompts the user to roll again after holding some dice"};
constexpr Text TapToHoldAnotherFive {"VeoTutorialTapToHoldAnotherFive",
    "You rolled another <b>Five</b>! Let's <b>SAVE</b> that one too!",
    "Suggestion shown during the tutorial to hold another five during the tap to hold lesson"};
constexpr Text ThirdRoll {"VeoTutorialThirdRoll", "<b>THIRD</b> and <b>FINAL ROLL!</b>",
    "Tutorial prompts the user to roll a third time after holding another die"};
constexpr Text Submit {"VeoTutorialSubmit", "Now, <b>SUBMIT YOUR SCORE</b> on the scoreboard and <b>TAP PLAY!</b>",
    "Shown during the tutorial on the first turn when the player is ready to submit their score"};
constexpr Text TakeAnotherTurn {"VeoTutorialTakeAnotherTurn", "Take another turn...\n<b>ROLL</b> the <b>Ruvo</b>!",
    "First message on second turn of the tutorial. Player is prompted to roll"};
constexpr Text NothingUseful {"VeoTutorialNothingUseful", "Nothing useful to <b>SAVE</b>. <b>ROLL</b> again!",
    "Message on the third turn of the tutorial where the user gets a bad roll. Player is prompted to roll again."};
constexpr Text QuintaraText {"VeoTutorialQuintara",
    "The <b>right section</b> of the scoreboard contains <b>HIGH VALUE</b> combos.\n\n<b>SUBMIT YOUR SCORE</b> and "
    "<b>TAP PLAY!</b>",
    "Explanation of the right section of the board during the tutorial. User is being prompted to select the "
    "Quintara cell."};
constexpr Text LargeStraight1 {"VeoTutorialLargeStraight1", "1 - 2 - 3! Not far from a <b>Straight!</b>",
    "Part of the tutorial where we explain Straights to the user."};
// The quoted 4 is the die that the second hold step of turn 4 adds: the mask grows from dice 1, 3
// and 4 to dice 1, 2, 3 and 4, leaving die 5 to roll.
constexpr Text LargeStraight2 {"VeoTutorialLargeStraight2",
    "You rolled a 4 for a <b>Small Straight</b>. <b>Save 1-2-3-4</b> and roll your last die to try for a <b>Large "
    "Straight.</b>",
    "This is the second part of the Straight section. User already has a Small Straight and is asked to try for a "
    "Large one."};
constexpr Text LargeStraightSubmit {"VeoTutorialLargeStraightSubmit",
    "<b>1-2-3-4-5</b> is a <b>Large Straight!</b>\n\n<b>SUBMIT YOUR SCORE</b> and <b>TAP PLAY!</b>",
    "During the Large Straight section of the tutorial, the user gets prompted to submit a Large Straight."};
constexpr Text LeftSectionBonus1 {"VeoTutorialLeftSectionBonus1",
    "Score 63 or higher in the <b>left section</b> and earn a <b>bonus</b> of 35 points!",
    "First step of the part of the tutorial where the left section bonus is explained."};
constexpr Text LeftSectionBonus2 {"VeoTutorialLeftSectionBonus2", "Save your 6s and <b>Roll Again!<b>",
    "Second step of the left section bonus part of the tutorial where we ask them to hold the 6s"};
constexpr Text LeftSectionBonusSubmit {"VeoTutorialLeftSectionBonusSubmit",
    "The <b>BEST STRATEGY</b> here is to <b>submit your score</b> in the <b>Sixes</b> category for the <b>+35 point "
    "Bonus!</b>",
    "Part of the tutorial where we explain that when rolling many 6s it's best to use them on the sixes category to "
    "have more chances to get the left section bonus"};
constexpr Text FullHouseText {"VeoTutorialFullHouse",
    "You almost have a <b>Full House</b>. You need a <b>three of a kind</b> of one number and a <b>pair</b> of a "
    "different number.",
    "Part of the tutorial where we explain full house to the user"};

// The order is the lesson order, and a lesson reads the entry at its number minus one: CreateTurn1
// takes index 0 and CreateTurn6 takes index 5. Inserting a name in the middle would shift the
// later lessons.
constexpr Text TurnNames[] = {
    {"TutorialTurnName1", "Roll & Save", "The name of the first turn in the tutorial"},
    {"TutorialTurnName2", "Left Section", "The name of the second turn in the tutorial"},
    {"TutorialTurnName3", "Five of a Kind!", "The name of the third turn in the tutorial"},
    {"TutorialTurnName4", "Straights Explained", "The name of the fourth turn in the tutorial"},
    {"TutorialTurnName5", "Left Section Bonus", "The name of the fifth turn in the tutorial"},
    {"TutorialTurnName6", "Full House", "The name of the sixth turn in the tutorial"},
};
// Shared by all the free play turns, which are told apart by their flags and index and not by
// name.
constexpr Text FreePlayTurnName {
    "TutorialFreePlayTurnName", "Free Play turns", "The name of the free play turns in the tutorial"};

// Keeps the English text beside the localized one, so a turn can be identified by the same string
// in whatever language is shown. Turn 3 is the one caller that asks for the themed form.
void PopulateTurnName(TutorialTurn& turn, const Text& name, bool themed)
{
    turn.Name = Localized(name, themed);
    turn.UnlocalizedName = name.English;
}

// --- Step kinds

using Action = std::function<void()>;

// A step that waits for a roll without asking for held dice: it has no RollCheck, so nothing here
// holds the roll back. Unlike the hold and score steps it leaves RepeatInactivityCheck at its
// default.
std::shared_ptr<TutorialStep> RollStep(Action execute, Action afterRoll)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = std::move(execute);
    step->OnInactivity = [] { B().ShowRollPrompt(true); };
    step->ProgressTutorial = std::move(afterRoll);
    return step;
}

// After a lesson's first roll: rolling follows the rules again, the roll prompts go and the lesson moves on.
Action LessonRolled(WeakTurn turn)
{
    // The closure is stored in a step that the turn itself owns, so it captures the turn weakly.
    // NextStepOf comes last because the next step's Execute often switches rolling off or starts
    // new hints, and the clean-up above it must not undo that.
    return [turn] {
        auto& board = B();
        RollingByRule(board);
        board.ClearAllArrows();
        board.SetForceHideRoll(false);
        board.StopBounce(Buttons::ROLL);
        board.SetShowFullWidthButtonPrompt(false);
        NextStepOf(turn);
    };
}

// Chooses what happens once the wanted dice are held. Standard gives rolling back and bounces the
// roll button. Bounce only bounces it, for steps where rolling is already released by then. Speech
// replaces the current bubble with a second message and releases rolling when that one is in
// place.
enum class AllHeld { Standard, Bounce, Speech };

// The second message of a hold step, read only by the Speech variant. Its values are copied into
// the callbacks, because the animations finish after the caller has returned.
struct Speech {
    Text Message;
    int Idle = 0;
    // Hold locks to apply once the message is in. In turn 1 they cover the dice that are not
    // wanted: dice 2 and 3 are wanted, so 1, 4 and 5 are locked.
    DazuMask Locks {};
};

// One wanted mask feeds both the roll check and the idle prompts, so the two can't disagree about
// which dice are missing. With the Speech variant and no speech given, holding all the dice does
// no more than restart the idle check.
std::shared_ptr<TutorialStep> HoldStep(
    DazuMask wanted, Action execute, AllHeld variant, Action afterRoll, std::optional<Speech> speech = std::nullopt)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = std::move(execute);
    step->RollCheck = [wanted] { return TutorialCreationUtils::CheckDazuHeldAndShowArrows(B(), wanted); };
    // Missing dice come before the roll button. If dice 2 and 3 are wanted and only die 2 is held,
    // the prompt goes over index 2, which is die 3; the roll prompt appears only when both are
    // held.
    step->OnInactivity = [wanted] {
        if (TutorialCreationUtils::CheckDazuHeldAndShowPrompts(B(), wanted))
            B().ShowRollPrompt(false);
    };
    step->RepeatInactivityCheck = true;
    // Receives whether the wanted dice are all held now. The player can release a die again, so
    // the false case takes back the hints that the true case gave.
    step->AllDazuSelected = [variant, speech](bool all) {
        auto& board = B();
        if (!all) {
            if (variant != AllHeld::Speech)
                board.StopBounce(Buttons::ROLL);
            board.SetShowOtherButtonPrompt(false);
        } else if (variant == AllHeld::Standard) {
            RollingByRule(board);
            board.StartBounce(Buttons::ROLL);
        } else if (variant == AllHeld::Bounce) {
            board.StartBounce(Buttons::ROLL);
        } else if (speech) {
            // The dice stay locked while the two bubbles change places, so the selection can't
            // change under the message. The lock is set again after the new text is in, and the
            // speech's own locks replace it at the end.
            LockAll(board);
            board.AnimatePopupOut(
                [speech] {
                    auto& b = B();
                    Message(b, speech->Message);
                    LockAll(b);
                    b.AnimatePopupIn(
                        speech->Idle,
                        [speech] {
                            auto& c = B();
                            // Rolling is released only here, after the second bubble has arrived.
                            // Releasing it earlier would let the player roll before the
                            // instruction can be read.
                            RollingByRule(c);
                            c.SetDieHoldLocks(speech->Locks);
                            c.StartBounce(Buttons::ROLL);
                        },
                        true);
                },
                true);
        }
        // Runs for both outcomes: a change in the selection counts as activity, so the idle wait
        // begins again.
        board.RestartInactivityCheck();
    };
    step->ProgressTutorial = std::move(afterRoll);
    return step;
}

// Chooses how a score step leaves. None is for steps that opened no bubble, as in turns 2 and 6.
// The other two differ in the last argument of AnimatePopupOut: true moves the bubble alone and
// the character stays for a later message, false takes both away.
enum class Out { None, BubbleOnly, WithCharacter };

// Asks for one score cell. Execute disables submitting, a tap on the target enables it through
// CheckScoreClicked, and ProgressTutorial then records the step and clears the board for the next
// lesson.
std::shared_ptr<TutorialStep> ScoreStep(
    RollCategory target, Action execute, const char* stepName, bool subStep, Out out, WeakTurn turn)
{
    auto step = std::make_shared<TutorialStep>();
    step->Execute = std::move(execute);
    // The prompt follows the player's progress: first the target cell, then the submit button once
    // CheckScoreClicked has marked the cell as filled.
    step->OnInactivity = [target] {
        if (B().IsCorrectCellFilled())
            B().ShowSubmitPrompt(true);
        else
            B().ShowRollCategoryPrompt(target);
    };
    step->RepeatInactivityCheck = true;
    step->OnScoreClicked
        = [target](RollCategory clicked) { TutorialCreationUtils::CheckScoreClicked(B(), clicked, target); };
    step->OnScoreTipDismissed = [] {
        B().SetShowFullWidthButtonPrompt(false);
        B().RestartInactivityCheck();
    };
    // The name is copied into a std::string owned by the closure, so the step doesn't depend on
    // the lifetime of the pointer passed in.
    step->ProgressTutorial = [target, name = std::string(stepName), subStep, out, turn] {
        auto& board = B();
        RaiseOnboardingStep(name, subStep, true);
        // The scored cell is locked from here on, so a further tap on it is ignored by
        // CheckScoreClicked.
        board.SetLockCell(target, true);
        board.FreePlay = false;
        board.SetShowPlay(false);
        board.UpdatePlayerScore();
        board.SetForceHideRoll(true);
        board.HideRollCategoryPrompt(target);
        board.SetShowFullWidthButtonPrompt(false);
        // The flag lives on the board and not in the step. Left true, it would make the next score
        // step prompt for submitting before its own cell had been tapped.
        board.SetIsCorrectCellFilled(false);
        board.SetShowHeader(false);
        // Without a bubble there is no animation to wait for, so the next step follows at once.
        // Otherwise the hand-over waits in the callback, which keeps the old bubble from
        // overlapping the next message.
        if (out == Out::None)
            NextStepOf(turn);
        else
            board.AnimatePopupOut([turn] { NextStepOf(turn); }, out == Out::BubbleOnly);
    };
    return step;
}

// --- The lesson turns' set-up

std::vector<std::int32_t> Grid(std::initializer_list<std::pair<RollCategory, int>> cells)
{
    // The grid has 13 cells and the category's enum value is the index, so a listed category must
    // be below 13. Cells not listed keep -1, which sets them apart from a cell scored with zero.
    std::vector<std::int32_t> grid(13, -1);
    for (const auto& [category, value] : cells)
        grid[static_cast<std::size_t>(category)] = value;
    return grid;
}

// Total is written by hand and has to equal the sum of the filled cells, since nothing here
// computes it.
struct LessonRow {
    std::vector<std::int32_t> Grid;
    int Total;
};

// The row for a lesson holds the results of the lessons before it, so turn must be 1 to 6; there
// is no range check. Lesson 5 starts with 6 + 20 + 40 + 50 = 116, and lesson 6 adds the 24 in
// Sixes for 140. Changing what one lesson scores means changing the rows after it and the free
// play grid.
const LessonRow& Row(int turn)
{
    static const LessonRow rows[] = {
        {Grid({}), 0},
        {Grid({{Fives, 20}}), 20},
        {Grid({{Twos, 6}, {Fives, 20}}), 26},
        {Grid({{Twos, 6}, {Fives, 20}, {Quintara, 50}}), 76},
        {Grid({{Twos, 6}, {Fives, 20}, {LargeStraight, 40}, {Quintara, 50}}), 116},
        {Grid({{Twos, 6}, {Fives, 20}, {Sixes, 24}, {LargeStraight, 40}, {Quintara, 50}}), 140},
    };
    return rows[turn - 1];
}

// Puts the board into the starting state of lesson turn n (1 to 6), then runs the turn's own ending.
void LessonSetup(int n, const Action& ending)
{
    auto& board = B();
    // Turns 4 and 6 have no case and keep the shading that the turn before them left.
    switch (n) {
    case 1:
        board.ShadeEntireBoard();
        break;
    case 2:
        board.ShadeLowerCategories();
        break;
    case 3:
        board.ClearShades();
        break;
    case 5:
        board.HighlightUpperBonus();
        break;
    default:
        break;
    }
    board.EnableDieToggleDesiredStateCheck = true;
    // The scores are written from the table, not carried over from play, so a lesson starts from
    // the same grid however the one before it ended. Turn 1 doesn't set the total and leaves the
    // score as it was.
    board.SetPlayerGameboard(Row(n).Grid);
    if (n != 1)
        board.SetPlayerScore(Row(n).Total);
    // The scripted dice for lesson n sit at index n - 1. They decide which faces the later masks
    // and texts can talk about, so the queue has to be in place before the first roll.
    board.SetPlayerRolledDie(FirstTutorialRolls::LessonDazuQueues()[static_cast<std::size_t>(n - 1)]);
    // Counts the turns already finished, so lesson 3 starts with 2.
    board.SetPlayerTurnCount(n - 1);
    // The resets below follow this call so that the lesson's own values stand, whatever starting a
    // turn does to them: three rolls, no held dice and submitting disabled.
    board.HandleTurnStarted();
    board.SetRollsRemaining(3);
    board.SetCurrentRollSequenceNumber(-1);
    board.SetHeldDazuArray({0, 0, 0, 0, 0});
    board.SetSubmitTurnsDisabled(true);
    board.SetShowScoreArrows(false);
    board.SetShowDazuRoll(true);
    RollCategoryWithPoints opponent(SmallStraight, 30);
    auto lastRoll = std::make_shared<LastRollDto>(&opponent);
    // These dice fit the category and points above: 2, 3, 4 and 5 make a run of four, which is a
    // Small Straight, and the second 4 is spare.
    lastRoll->Ruvo = std::vector<std::int32_t> {2, 3, 4, 4, 5};
    board.SetOpponentLastRoll(lastRoll);
    board.SetGame(board.GetGame());
    // The ending runs after the common state is complete, so it can override parts of it and show
    // the first message on a board that is ready.
    ending();
}

// The common part of the endings of turns 1 and 2, up to the roll button shown.
void OpeningEnding(Board& board)
{
    // Leaves rolling itself alone. Turns 1 and 2 switch it off right afterwards and back on when
    // their bubble has arrived.
    board.SetShowHeader(false);
    board.SetShowOpponentsRoll(false);
    board.SetScoreboardScrolls(false);
    board.SetHideFullButtons(true);
    board.SetShowNext(false);
    board.StartDevicePlayerTurn();
    board.SetShowRoll(true);
}

// The ending of turns 3, 4 and 6 (no message); 4 and 6 wait with their idle prompts for the keep-playing dialog.
void PlainEnding(const WeakTurn& turn, bool waitForKeepPlaying)
{
    auto& board = B();
    board.SetShowTutorialMessage(false);
    board.SetShowHeader(false);
    board.SetShowOpponentsRoll(false);
    board.SetScoreboardScrolls(false);
    board.SetHideFullButtons(true);
    board.SetShowNext(false);
    // There is no message to wait for, so rolling and the bouncing button are available at once.
    RollingOn(board);
    board.StartDevicePlayerTurn();
    board.SetShowRoll(true);
    board.StartBounce(Buttons::ROLL);
    board.SetDetectGameboardClick(true);
    // While the dialog is up the turn's idle prompts are blocked, and dismissing it lifts the
    // block. The callback can run much later, so it holds the turn weakly and does nothing if the
    // turn is gone. With no dialog active, neither the block nor the callback is touched.
    if (waitForKeepPlaying && board.IsKeepPlayingDialogActive) {
        if (auto current = turn.lock())
            current->InactivityBlock = true;
        board.KeepPlayingDialogDismissCallback = [turn] {
            if (auto current = turn.lock())
                current->InactivityBlock = false;
        };
    }
}

} // namespace

// A static inside the function, created on first use. Append and CreateAllTurns change it, and
// Turns() exposes the same object for reading.
TutorialFlow::Turns& TutorialCreationVeo::List()
{
    static TutorialFlow::Turns turns;
    return turns;
}

// Returns a reference to the live list, not a snapshot: the next CreateAllTurns clears and refills
// it, which invalidates iterators into it.
const TutorialFlow::Turns& TutorialCreationVeo::Turns()
{
    return List();
}

std::shared_ptr<TutorialTurn> TutorialCreationVeo::InstantiateTurn(std::function<void()> nextTurnCallback)
{
    return std::make_shared<TutorialTurn>("Tutorial", std::move(nextTurnCallback));
}

// The index is taken before the push, so it equals the turn's position and the first lesson gets
// 0. Turns therefore have to be appended in playing order.
void TutorialCreationVeo::Append(const std::shared_ptr<TutorialTurn>& turn)
{
    turn->TurnIndex = static_cast<int>(List().size());
    List().push_back(turn);
}

// Can be called again for a new board: the old list is dropped and rebuilt. The callback is copied
// into the turns, so each has its own.
void TutorialCreationVeo::CreateAllTurns(
    TutorialNewGameboardViewModelVeo* gameboardVM, std::function<void()> nextTurnCallback)
{
    gameboard = gameboardVM;
    List().clear();
    CreateTurn1(nextTurnCallback);
    CreateTurn2(nextTurnCallback);
    CreateTurn3(nextTurnCallback);
    CreateTurn4(nextTurnCallback);
    CreateTurn5(nextTurnCallback);
    CreateTurn6(nextTurnCallback);
    // Relies on CreateFreePlayTurn appending exactly one turn per call, or the loop would not end.
    // The count before the call is the new turn's index. With a TurnCount of 8, say, count 6 makes
    // the first free play turn and count 7 the final one; a TurnCount of 6 or less would make
    // none.
    while (List().size() < TurnCount) {
        const auto count = List().size();
        CreateFreePlayTurn(nextTurnCallback, count == 6, count == TurnCount - 1);
    }
}

// Lesson 1 saves Fives over three rolls: two of them, then a third on die 5, then a score in the
// Fives cell. Row(2) expects 20 there, which is four Fives.
void TutorialCreationVeo::CreateTurn1(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[0], false);
    // The steps are owned by the turn, so their callbacks get this weak handle. A shared pointer
    // captured in them would form a cycle and keep the turn alive after the list is cleared.
    WeakTurn self = turn;
    turn->AddSteps({
        RollStep(
            [] {
                LessonSetup(1, [] {
                    auto& board = B();
                    OpeningEnding(board);
                    board.SetMirrorTutorialMessage(true);
                    Message(board, LearnToRoll);
                    // The text is set while the bubble is hidden, so it first shows through the
                    // animation. Rolling stays off until the callback, so the first roll can't cut
                    // the welcome short.
                    board.SetShowTutorialMessage(false);
                    board.StopBounce(Buttons::ROLL);
                    RollingOff(board);
                    // The final false brings the character in together with the bubble. The later
                    // calls of this turn pass true and move only the bubble, so the character
                    // stays until the first roll of turn 2.
                    board.AnimatePopupIn(
                        0,
                        [] {
                            B().StartBounce(Buttons::ROLL);
                            RollingOn(B());
                            B().SetDetectGameboardClick(true);
                        },
                        false);
                });
            },
            [self] {
                auto& board = B();
                board.ClearAllArrows();
                board.SetForceHideRoll(false);
                board.StopBounce(Buttons::ROLL);
                board.SetShowFullWidthButtonPrompt(false);
                // Rolling and dice stay blocked while the bubble leaves. The hold step that
                // follows starts from that blocked state and opens only what it needs.
                RollingOff(board);
                LockAll(board);
                board.AnimatePopupOut([self] { NextStepOf(self); }, true);
            }),
        HoldStep(
            Dice({2, 3}),
            [] {
                auto& board = B();
                Message(board, TapToHold);
                RollingOff(board);
                board.AnimatePopupIn(
                    1,
                    [] {
                        // Locks and wanted dice divide the five between them: 2 and 3 wiggle and
                        // can be tapped, while 1, 4 and 5 can't be held by mistake. Rolling comes
                        // back through the Speech variant.
                        Locks(B(), {1, 4, 5});
                        Wiggle(B(), {2, 3});
                        RollingOff(B());
                    },
                    true);
            },
            AllHeld::Speech,
            [self] {
                auto& board = B();
                // An earlier roll attempt with a loose die may have left the timed hiding of the
                // arrows pending, so it is dealt with before the step hands on.
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut([self] { NextStepOf(self); }, true);
            },
            Speech {RollAgain, 2, Dice({1, 4, 5})}),
        HoldStep(
            Dice({2, 3, 5}),
            [] {
                auto& board = B();
                Message(board, TapToHoldAnotherFive);
                RollingOff(board);
                LockAll(board);
                board.AnimatePopupIn(
                    0,
                    [] {
                        // Only die 5 is new. Dice 2 and 3 are still part of the wanted mask, so
                        // releasing one of them makes the roll check fail again.
                        Wiggle(B(), {5});
                        Locks(B(), {1, 4});
                    },
                    true);
            },
            AllHeld::Speech,
            [self] {
                auto& board = B();
                board.AdvanceDelayedAction();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut([self] { NextStepOf(self); }, true);
            },
            Speech {ThirdRoll, 0, Dice({1, 4})}),
        ScoreStep(
            Fives,
            [] {
                auto& board = B();
                board.ShadeLowerCategories();
                Message(board, Submit);
                board.SetSubmitTurnsDisabled(true);
                // Stays set through the lessons that follow until the opening step of turn 5
                // clears it, where the bonus is explained.
                board.UpperBonusTipDisabled = true;
                board.FreePlay = false;
                Locks(board, {4});
                // Locking all the cells first makes taps during the animation harmless, because
                // CheckScoreClicked ignores a locked cell. Only Fives is opened again, once the
                // bubble is in.
                board.SetLockAllCells(true);
                board.AnimatePopupIn(
                    1,
                    [] {
                        B().SetLockCell(Fives, false);
                        Animate(B(), Fives);
                        B().ScrollToScore(Fives);
                    },
                    true);
            },
            "fives_turn", false, Out::BubbleOnly, self),
    });
    Append(turn);
}

// Lesson 2 shows a roll that brings nothing: both hold steps want dice 1 and 5, so the second roll
// adds no die. The last roll has to supply the third Two, as Row(3) expects 6 in Twos.
void TutorialCreationVeo::CreateTurn2(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[1], false);
    WeakTurn self = turn;
    turn->AddSteps({
        RollStep(
            [] {
                LessonSetup(2, [] {
                    auto& board = B();
                    OpeningEnding(board);
                    board.SetMirrorTutorialMessage(true);
                    Message(board, TakeAnotherTurn);
                    board.SetShowTutorialMessage(false);
                    RollingOff(board);
                    board.AnimatePopupIn(
                        2,
                        [] {
                            RollingOn(B());
                            B().StartBounce(Buttons::ROLL);
                            B().SetDetectGameboardClick(true);
                        },
                        true);
                });
            },
            [self] {
                auto& board = B();
                board.ClearAllArrows();
                board.SetForceHideRoll(false);
                board.StopBounce(Buttons::ROLL);
                board.SetShowFullWidthButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                // The false here sends away the character that came in with the first message of
                // turn 1.
                board.AnimatePopupOut(
                    [self] {
                        // Done before NextStepOf because the hold step switches rolling off
                        // straight away; in the other order that would be undone.
                        RollingByRule(B());
                        NextStepOf(self);
                    },
                    false);
            }),
        HoldStep(
            Dice({1, 5}),
            [] {
                auto& board = B();
                // This step has no bubble, so the hints and locks apply at once instead of in an
                // animation callback. Rolling stays off until both dice are held, when the
                // Standard variant gives it back.
                Wiggle(board, {1, 5});
                board.SetShowTutorialMessage(false);
                Locks(board, {2, 3, 4});
                RollingOff(board);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.StopBounce(Buttons::ROLL);
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                NextStepOf(self);
            }),
        HoldStep(
            Dice({1, 5}),
            [] {
                auto& board = B();
                Message(board, NothingUseful);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupIn(
                    0,
                    [] {
                        // The wanted dice are already held from the step before, so rolling is
                        // released as soon as the message is in. That is why this step uses the
                        // Bounce variant.
                        RollingByRule(B());
                        Locks(B(), {2, 3, 4});
                        B().StartBounce(Buttons::ROLL);
                    },
                    false);
            },
            AllHeld::Bounce,
            [self] {
                auto& board = B();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut([self] { NextStepOf(self); }, false);
            }),
        ScoreStep(
            Twos,
            [] {
                auto& board = B();
                Animate(board, Twos);
                // With no bubble to wait for, the target cell can be left open from the start, in
                // place of the lock-all and later unlock used by the steps with a message.
                board.LockAllCellsExcept({Twos});
                board.ScrollToScore(Twos);
                board.SetSubmitTurnsDisabled(true);
                board.FreePlay = false;
                Locks(board, {3, 4});
            },
            "twos_turn", false, Out::None, self),
    });
    Append(turn);
}

// Lesson 3 builds five of a kind without any text until the score step: dice 1 and 4 first, then
// die 2, and the last roll completes it for the 50 points in Row(4).
void TutorialCreationVeo::CreateTurn3(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[2], true);
    WeakTurn self = turn;
    turn->AddSteps({
        RollStep([self] { LessonSetup(3, [self] { PlainEnding(self, false); }); }, LessonRolled(self)),
        HoldStep(
            Dice({1, 4}),
            [] {
                auto& board = B();
                RollingOff(board);
                Wiggle(board, {1, 4});
                board.SetShowTutorialMessage(false);
                Locks(board, {2, 3, 5});
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                NextStepOf(self);
            }),
        HoldStep(
            Dice({1, 2, 4}),
            [] {
                auto& board = B();
                RollingOff(board);
                // Dice 1 and 4 carry over from the step before, so only the new die wiggles.
                Wiggle(board, {2});
                // The previous step hands on with the roll button still bouncing. It is stopped
                // here because rolling is off again until die 2 is held.
                board.StopBounce(Buttons::ROLL);
                Locks(board, {3, 5});
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.StopBounce(Buttons::ROLL);
                board.SetShowOtherButtonPrompt(false);
                // Time for the five-of-a-kind animation; a skipped animation cuts the wait short.
                board.DelayAction(QuintaraAnimationDelay, [self] { NextStepOf(self); });
            }),
        ScoreStep(
            Quintara,
            [] {
                auto& board = B();
                board.ScrollToScore(Quintara);
                board.SetSubmitTurnsDisabled(true);
                board.FreePlay = false;
                // All five dice make up the combination, so none of them may be toggled while the
                // player scores.
                LockAll(board);
                board.SetMirrorTutorialMessage(true);
                Message(board, QuintaraText);
                board.SetShowTutorialMessage(false);
                board.SetLockAllCells(true);
                board.AnimatePopupIn(
                    1,
                    [] {
                        B().SetLockCell(Quintara, false);
                        Animate(B(), Quintara);
                    },
                    false);
            },
            "quintara_turn", false, Out::WithCharacter, self),
    });
    Append(turn);
}

// Lesson 4 grows a straight: 1, 2 and 3 on dice 1, 3 and 4, then a 4 on die 2, then the last die
// for 40 points.
void TutorialCreationVeo::CreateTurn4(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[3], false);
    WeakTurn self = turn;
    turn->AddSteps({
        RollStep([self] { LessonSetup(4, [self] { PlainEnding(self, true); }); }, LessonRolled(self)),
        HoldStep(
            Dice({1, 3, 4}),
            [] {
                auto& board = B();
                board.SetMirrorTutorialMessage(true);
                Message(board, LargeStraight1);
                board.SetShowTutorialMessage(false);
                RollingOff(board);
                LockAll(board);
                board.AnimatePopupIn(
                    2,
                    [] {
                        // The locks and the wiggle wait for the bubble, and until then LockAll
                        // keeps the dice still, so nothing can be held before the message has
                        // explained what to look for.
                        Locks(B(), {2, 5});
                        Wiggle(B(), {1, 3, 4});
                    },
                    false);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                RollingOff(board);
                LockAll(board);
                board.AnimatePopupOut(
                    [self] {
                        // Lifts the block that covered the closing animation. The next hold step
                        // switches rolling off again for its own message, so this has to come
                        // first.
                        RollingByRule(B());
                        NextStepOf(self);
                    },
                    true);
            }),
        HoldStep(
            Dice({1, 2, 3, 4}),
            [] {
                auto& board = B();
                Message(board, LargeStraight2);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupIn(
                    0,
                    [] {
                        Locks(B(), {5});
                        Wiggle(B(), {2});
                    },
                    true);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut(
                    [self] {
                        RollingByRule(B());
                        NextStepOf(self);
                    },
                    true);
            }),
        ScoreStep(
            LargeStraight,
            [] {
                auto& board = B();
                Message(board, LargeStraightSubmit);
                board.SetSubmitTurnsDisabled(true);
                board.FreePlay = false;
                board.SetLockAllCells(true);
                // Clears the hold locks instead of locking leftovers, as all five dice belong to
                // the straight.
                board.SetDieHoldLocks(NoDazu);
                board.AnimatePopupIn(
                    0,
                    [] {
                        Animate(B(), LargeStraight);
                        B().SetLockCell(LargeStraight, false);
                        B().ScrollToScore(LargeStraight);
                    },
                    true);
            },
            "practice_a", true, Out::BubbleOnly, self),
    });
    Append(turn);
}

// Lesson 5 has one step more than the other lessons: it opens with an explanation that the player
// leaves before the first roll. The rolls then collect Sixes, and the 24 points bring the left
// section to 6 + 20 + 24 = 50 of the 63 named in the text.
void TutorialCreationVeo::CreateTurn5(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[4], false);
    WeakTurn self = turn;
    auto nextStep = std::make_shared<TutorialStep>();
    nextStep->Execute = [self] {
        LessonSetup(5, [self] {
            auto& board = B();
            board.SetMirrorTutorialMessage(true);
            Message(board, LeftSectionBonus1);
            board.SetShowTutorialMessage(false);
            board.SetShowHeader(false);
            board.SetShowOpponentsRoll(false);
            board.SetScoreboardScrolls(false);
            board.SetHideFullButtons(true);
            RollingOn(board);
            board.StartDevicePlayerTurn();
            board.SetShowRoll(true);
            board.SetDetectGameboardClick(true);
            board.SetShowNext(true);
            // Next is visible but disabled until the bubble has arrived, so the explanation can't
            // be skipped while it is still moving in.
            board.SetDisableNext(true);
            // Shared by both paths below, so the explanation starts once, either now or when the
            // dialog is dismissed. It clears the idle block in both cases, which changes nothing
            // if the block was not set.
            auto bubble = [self] {
                if (auto current = self.lock())
                    current->InactivityBlock = false;
                B().AnimatePopupIn(
                    1, [] { B().SetDisableNext(false); }, true);
            };
            if (board.IsKeepPlayingDialogActive) {
                if (auto current = self.lock())
                    current->InactivityBlock = true;
                board.KeepPlayingDialogDismissCallback = bubble;
            } else {
                bubble();
            }
        });
    };
    nextStep->OnInactivity = [] { B().ShowRollPrompt(true); };
    nextStep->ProgressTutorial = [self] {
        auto& board = B();
        board.SetShowFullWidthButtonPrompt(false);
        board.SetDisableNext(true);
        // Ends the suppression that the score step of turn 1 began, now that the bonus has been
        // explained.
        board.UpperBonusTipDisabled = false;
        board.AnimatePopupOut(
            [self] {
                // Next was disabled to stop a second press during the animation. The flag is reset
                // here so that it doesn't carry over, although the following step hides the
                // button.
                B().SetDisableNext(false);
                NextStepOf(self);
            },
            false);
    };
    turn->AddSteps({
        nextStep,
        RollStep(
            [] {
                auto& board = B();
                board.SetShowNext(false);
                // The upper bonus highlight from LessonSetup belongs to the explanation, so it
                // goes before the rolling starts.
                board.ClearShades();
                board.SetShowTutorialMessage(false);
                board.StartBounce(Buttons::ROLL);
            },
            LessonRolled(self)),
        HoldStep(
            Dice({1, 4}),
            [] {
                auto& board = B();
                board.SetMirrorTutorialMessage(true);
                Message(board, LeftSectionBonus2);
                board.SetShowTutorialMessage(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupIn(
                    2,
                    [] {
                        Locks(B(), {2, 3, 5});
                        Wiggle(B(), {1, 4});
                    },
                    false);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                NextStepOf(self);
            }),
        HoldStep(
            Dice({1, 2, 4}),
            [] {
                // The message of the step before still applies, so no new bubble opens and the
                // hint for die 2 appears directly.
                auto& board = B();
                Wiggle(board, {2});
                board.StopBounce(Buttons::ROLL);
                Locks(board, {3, 5});
                RollingOff(board);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut(
                    [self] {
                        RollingByRule(B());
                        NextStepOf(self);
                    },
                    true);
            }),
        ScoreStep(
            Sixes,
            [] {
                auto& board = B();
                board.SetSubmitTurnsDisabled(true);
                board.FreePlay = false;
                Message(board, LeftSectionBonusSubmit);
                // Four Sixes give the 24 points that Row(6) expects, which leaves one die outside
                // the score.
                Locks(board, {3});
                board.SetLockAllCells(true);
                board.AnimatePopupIn(
                    0,
                    [] {
                        Animate(B(), Sixes);
                        B().SetLockCell(Sixes, false);
                        B().ScrollToScore(Sixes);
                    },
                    true);
            },
            "practice_b", true, Out::WithCharacter, self),
    });
    Append(turn);
}

// Lesson 6 holds four dice and needs one more. Both hold steps want dice 1, 3, 4 and 5, so die 2
// is rolled twice, and the last roll completes the Full House.
void TutorialCreationVeo::CreateTurn6(std::function<void()> next)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, TurnNames[5], false);
    WeakTurn self = turn;
    turn->AddSteps({
        RollStep([self] { LessonSetup(6, [self] { PlainEnding(self, true); }); }, LessonRolled(self)),
        HoldStep(
            Dice({1, 3, 4, 5}),
            [] {
                auto& board = B();
                board.SetMirrorTutorialMessage(true);
                Message(board, FullHouseText);
                board.SetShowTutorialMessage(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupIn(
                    1,
                    [] {
                        Locks(B(), {2});
                        Wiggle(B(), {1, 3, 4, 5});
                    },
                    false);
            },
            AllHeld::Standard,
            [self] {
                auto& board = B();
                board.AdvanceDelayedAction();
                board.ClearAllArrows();
                board.SetShowOtherButtonPrompt(false);
                NextStepOf(self);
            }),
        HoldStep(
            Dice({1, 3, 4, 5}),
            [] {
                // Nothing new has to be tapped: the four dice are still held and the step before
                // already released rolling. The button therefore bounces at once, and only die 2
                // is locked.
                auto& board = B();
                board.StartBounce(Buttons::ROLL);
                Locks(board, {2});
            },
            AllHeld::Bounce,
            [self] {
                auto& board = B();
                board.SetShowOtherButtonPrompt(false);
                LockAll(board);
                RollingOff(board);
                board.AnimatePopupOut(
                    [self] {
                        RollingByRule(B());
                        NextStepOf(self);
                    },
                    false);
            }),
        ScoreStep(
            FullHouse,
            [] {
                auto& board = B();
                Animate(board, FullHouse);
                board.LockAllCellsExcept({FullHouse});
                board.ScrollToScore(FullHouse);
                board.SetSubmitTurnsDisabled(true);
                board.FreePlay = false;
                board.SetDieHoldLocks(NoDazu);
                // Hides the message outright, since this score step opens no bubble and leaves
                // with Out::None.
                board.SetShowTutorialMessage(false);
            },
            "practice_c", true, Out::None, self),
    });
    Append(turn);
}

void TutorialCreationVeo::CreateFreePlayTurn(std::function<void()> next, bool isFirstFreePlayTurn, bool isFinalTurn)
{
    auto turn = InstantiateTurn(std::move(next));
    PopulateTurnName(*turn, FreePlayTurnName, false);
    // The first free play turn stands for the whole group and the ones after it are marked as its
    // sub-turns.
    turn->IsFreePlaySubTurn = !isFirstFreePlayTurn;
    WeakTurn self = turn;
    std::vector<std::shared_ptr<TutorialStep>> steps;
    if (isFirstFreePlayTurn) {
        auto intro = std::make_shared<TutorialStep>();
        // A step without player input: it puts the board into the state after the six lessons and
        // moves on at once. Later free play turns skip it, because it would overwrite the player's
        // own scores.
        intro->Execute = [self] {
            auto& board = B();
            board.SetPlayerTurnCount(6);
            // LessonSetup switches this on for the scripted turns; free play has no prescribed
            // dice to check against.
            board.EnableDieToggleDesiredStateCheck = false;
            board.SetPlayerGameboard(
                Grid({{Twos, 6}, {Fives, 20}, {Sixes, 24}, {FullHouse, 25}, {LargeStraight, 40}, {Quintara, 50}}));
            // The sum of the grid above: the 140 that lesson 6 starts with plus 25 for the Full
            // House.
            board.SetPlayerScore(165);
            NextStepOf(self);
        };
        steps.push_back(intro);
    }
    auto play = std::make_shared<TutorialStep>();
    play->Execute = [] {
        auto& board = B();
        BeginFreePlayTurn(board);
        // The faces are drawn when the turn starts, not when the list is built. Three rolls of
        // five dice need at most 15 values, so 20 are enough.
        std::vector<std::int32_t> queue(20);
        for (auto& face : queue)
            face = RandomFace();
        board.SetPlayerRolledDie(std::move(queue));
        board.SetSubmitTurnsDisabled(false);
        // In the lessons a roll completes a step. Here the player may roll several times before
        // scoring, so a roll must not move the tutorial on.
        board.SetDisableProgressTutorialOnRoll(true);
    };
    play->ProgressTutorial = [self, isFinalTurn] {
        auto& board = B();
        RollingOff(board);
        board.ClearAllArrows();
        // After the final turn no further roll follows, so the dice are released and the roll
        // button is hidden. Otherwise the opponent gets a new random last roll, provided the board
        // has a game, and the game is set again so that the board takes up the change.
        if (isFinalTurn) {
            board.SetHeldDazuArray({0, 0, 0, 0, 0});
            board.SetForceHideRoll(true);
        } else if (board.GetGame()) {
            TutorialRoll::GenerateRandomLastRoll(board.GetGame());
            board.SetGame(board.GetGame());
        }
        NextStepOf(self);
    };
    steps.push_back(play);
    turn->AddSteps(std::move(steps));
    turn->IsFinalTurn = isFinalTurn;
    Append(turn);
}

} // namespace ruvo::ui
