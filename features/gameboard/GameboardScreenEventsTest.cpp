/*
 * Verifies that event records give back what they were built with and that shared records have one
 * stable address each. The first test walks a table of named checks, so covering another record
 * means adding a row; the second calls Instance() through a list of function pointers and compares
 * the addresses. Both work on the records directly, without raising an event or starting the
 * engine. Records from the included presentation and animation headers are checked along with the
 * screen's own.
 */
#include "features/gameboard/GameboardScreenEvents.h"

#include "features/presentation/DazuPresentationEvents.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Each row builds a record with distinct arguments in the constructor's order and reads them back, so that two
// arguments of the same type given to the wrong properties fail.
struct RecordCase {
    std::string Name;
    // Takes and returns nothing, so checks on unrelated record types fit in one table. The EXPECT
    // macros inside do not stop at a failure, so the remaining fields of a row are still compared.
    std::function<void()> Check;
};

const std::vector<RecordCase>& RecordCases()
{
    // Built on the first call and kept for the rest of the run, which makes it sound to return a
    // reference to it.
    static const std::vector<RecordCase> cases = {
        {"GameboardCellScoreFinishedCountingEvent: tutorial, category, cell",
            [] {
                // Cell 6 tells the arguments apart: if the flag ended up in CellId it would read
                // 1, and the check on CellId would fail.
                const GameboardCellScoreFinishedCountingEvent e(true, RollCategory::Sixes, 6);
                EXPECT_TRUE(e.IsTutorial);
                EXPECT_EQ(e.RollCategory, RollCategory::Sixes);
                EXPECT_EQ(e.CellId, 6);
            }},
        {"OpenUpperBonusTipEvent: tutorial, then column",
            [] {
                const OpenUpperBonusTipEvent e(true, 1);
                EXPECT_TRUE(e.IsTutorial);
                EXPECT_EQ(e.ColumnIndex, 1);
            }},
        {"OnGameboardWillTransitionInEvent: board, opponent roll, device roll",
            [] {
                // The two flags have opposite values, so exchanging them fails both checks; the
                // board may be null because nothing reads through it.
                const OnGameboardWillTransitionInEvent e(nullptr, true, false);
                EXPECT_TRUE(e.WillAnimateOpponentRoll);
                EXPECT_FALSE(e.WillAnimateDevicePlayerRoll);
            }},
        {"PlayerDieStartMovingToScoreboardEvent: tutorial, die",
            [] {
                // With false and 3, a mix-up would give IsTutorial true and DieIndex 0, and both
                // checks would fail.
                const PlayerDieStartMovingToScoreboardEvent e(false, 3);
                EXPECT_FALSE(e.IsTutorial);
                EXPECT_EQ(e.DieIndex, 3);
            }},
        {"ToolTipsDisplayedEvent: the tip type and both adjustments in order",
            [] {
                // The adjustments differ, 4 and 5, so exchanging them is caught. The floats used
                // here are exactly representable in binary, which is why plain equality works
                // without a tolerance.
                const ToolTipsDisplayedEvent e(
                    true, {1, 2, 3}, {0.5f, 1}, ToolTipsDisplayedEvent::BingoBonusTip, 4.0f, 5.0f, true);
                EXPECT_TRUE(e.DisplayAboveTarget);
                EXPECT_EQ(e.TargetPosition.Y, 2);
                EXPECT_EQ(e.Pivot.X, 0.5f);
                EXPECT_EQ(e.TipType, "BingoBonusTip");
                EXPECT_EQ(e.XCoordinateAdjustment, 4.0f);
                EXPECT_EQ(e.YCoordinateAdjustment, 5.0f);
                EXPECT_TRUE(e.IsSoloGameMode);
            }},
        {"ToggleSubmitToolEvent: display, category; a die event with index 0",
            [] {
                const ToggleSubmitToolEvent e(true, RollCategory::Chance);
                EXPECT_TRUE(e.shouldDisplay);
                // Comparing an optional with a plain value succeeds only when it holds a value and
                // that value is equal, so this also proves that the category is present.
                EXPECT_EQ(e.SelectedRollCategory, RollCategory::Chance);
                EXPECT_EQ(e.Index, 0);
            }},
        {"GameboardSegueCompletedEvent and PregameAnimationCompletedEvent: active, board",
            [] {
                EXPECT_TRUE(GameboardSegueCompletedEvent(true, nullptr).IsActive);
                // The opposite flag to the line above, so the pair covers both values of IsActive.
                EXPECT_FALSE(PregameAnimationCompletedEvent(false, nullptr).IsActive);
            }},
        {"OpponentDieMovedtoScoreboardEvent and OpponentRollWillTransitionOutEvent: category, cell",
            [] {
                const OpponentDieMovedtoScoreboardEvent moved(RollCategory::Fours, 9);
                EXPECT_EQ(moved.RollCategory, RollCategory::Fours);
                EXPECT_EQ(moved.RollCellId, 9);
                const OpponentRollWillTransitionOutEvent out(std::nullopt, 4);
                // Tests that the optional is empty, not that some category equals zero.
                EXPECT_FALSE(out.RollCategory);
                EXPECT_EQ(out.CellId, 4);
            }},
        {"AnimationEndedEvent and AnimationStartedEvent: source, name, context",
            [] {
                // Name and context are both strings, so they get different texts to expose an
                // exchange; the source is null because it is not read.
                const AnimationEndedEvent ended(nullptr, "ScoreboardSpin", "turn");
                EXPECT_EQ(ended.AnimationName, "ScoreboardSpin");
                EXPECT_EQ(ended.Context, "turn");
                const AnimationStartedEvent started(nullptr, "Pop", "");
                EXPECT_EQ(started.AnimationName, "Pop");
            }},
        {"PostPreDevicePlayerRollEvent hands its turn and do-over flag to its base",
            [] {
                const PostPreDevicePlayerRollEvent e(TurnData {}, true, false);
                // Read through a reference to the base, this shows that the second argument
                // reached the base's own field, while the third stays in the derived record. Their
                // opposite values reveal an exchange.
                const NewDevicePlayerRollEvent& base = e;
                EXPECT_TRUE(base.IsTripleReplayAvailable);
                EXPECT_FALSE(e.WillPlayQuintaraAnim);
            }},
        {"records without constructor arguments start at their defaults",
            [] {
                // A const object without an initialiser compiles only if its plain fields have
                // default values, so removing the default of WasFree would already break the build
                // here.
                const BonusRollUsedEvent bonus;
                EXPECT_FALSE(bonus.WasFree);
                EXPECT_EQ(bonus.Game, nullptr);
                const PlayerRolledEvent rolled;
                EXPECT_FALSE(rolled.IsDevicePlayer);
                EXPECT_EQ(rolled.RollNumber, 0);
                EXPECT_TRUE(rolled.Rolls.empty());
                const SetPuzzleElementStateEvent state;
                EXPECT_EQ(state.State, PuzzleElementState::Uninitialized);
                EXPECT_EQ(FastPlayEnteredEvent {}.Cost, 0);
                EXPECT_FALSE(MovePuzzleElementEvent {}.Animate);
            }},
    };
    return cases;
}

TEST(GameboardScreenEvents, RecordsKeepTheirConstructorArgumentsInOrder)
{
    for (const auto& c : RecordCases()) {
        // Adds the row's name to a failure message; without it, a failure would show the line but
        // not which record the loop had reached.
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

// Turns each record type into a function of the same signature, so that unrelated types can share
// one list. It takes the address of what Instance() returns, so Instance() has to return a
// reference to a lasting object.
template<class T> const void* AddressOfInstance()
{
    return &T::Instance();
}

TEST(GameboardScreenEvents, SharedRecordsAreOneObjectOnEveryRaise)
{
    const std::vector<std::pair<std::string, const void* (*)()>> shared = {
        {"BonusSectionAchievedEvent", &AddressOfInstance<BonusSectionAchievedEvent>},
        {"DGExitConfirmationPopupKeepPlayingEvent", &AddressOfInstance<DGExitConfirmationPopupKeepPlayingEvent>},
        {"DGExitConfirmationPopupPlayOnEvent", &AddressOfInstance<DGExitConfirmationPopupPlayOnEvent>},
        {"NavigateBackEvent", &AddressOfInstance<NavigateBackEvent>},
        {"LowerScoreThresholdEvent", &AddressOfInstance<LowerScoreThresholdEvent>},
        {"PlayerScoreCountUpFinishedEvent", &AddressOfInstance<PlayerScoreCountUpFinishedEvent>},
        {"OpponentScoreCountUpFinishedEvent", &AddressOfInstance<OpponentScoreCountUpFinishedEvent>},
        {"ScoreboardCountupAudioEvent", &AddressOfInstance<ScoreboardCountupAudioEvent>},
        {"ScoreboardSpinAnimationFinishedEvent", &AddressOfInstance<ScoreboardSpinAnimationFinishedEvent>},
    };
    std::vector<const void*> seen;
    for (const auto& [name, instance] : shared) {
        SCOPED_TRACE(name);
        // Two separate calls must give the same address; an Instance() that built a new object
        // each time would fail here.
        EXPECT_EQ(instance(), instance());
        seen.push_back(instance());
    }
    // Sorting brings equal addresses next to each other, where adjacent_find detects them: a, b, a
    // becomes a, a, b and is reported. This catches two records that share one base instance,
    // which the check inside the loop cannot see.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "each class has its own instance";
}

} // namespace
} // namespace ruvo::ui
