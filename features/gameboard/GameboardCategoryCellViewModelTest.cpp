/*
 * Checks the dynamic board's cells against a scripted gameboard: what they publish, when they
 * accept a tap, and how they react to events of a submit or an opponent's turn. The fixture
 * supplies the board, the tip tool, the submitter and the cells, which are fetched by column and
 * row. Tests that depend on board events call TransitionIn first, because a cell registers those
 * handlers only once it becomes visible. Announcements recorders are created after the set-up
 * steps, so they count only what the step under test publishes. One test needs no board, as it
 * calls static text helpers.
 */
#include "features/gameboard/GameboardCategoryCellViewModel.h"

#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/GameboardEvents.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_look;

class GameboardCategoryCellTest : public LookFixture { };

TEST_F(GameboardCategoryCellTest, PublishesItsPlaceScoresBonusProgressAndMultiplierFromTheBoard)
{
    OpenScripted(50);
    // HasMultiplier is listed apart from Multiplier because it is true only above 1: an ordinary
    // cell reads 1 and the bonus cell 0, and neither counts as multiplied.
    struct Case {
        int X, Y;
        int CellId;
        RollCategory Category;
        bool Top, Gutter, Dimmed, Bonus, Locked;
        int Score, Multiplier;
        bool HasMultiplier;
    };
    // Ids run down the columns: the left one gives Y + 1 and the right one Y + 7, so (0, 4) is 5
    // and (1, 6) is 13. The bonus cell has no score of its own and reads -1.
    const std::vector<Case> cases {
        {0, 0, 1, RollCategory::Ones, true, false, false, false, true, 2, 1, false},
        {0, 1, 2, RollCategory::Twos, false, true, true, false, true, 6, 1, false},
        {0, 4, 5, RollCategory::Fives, false, true, false, false, true, 0, 1, false},
        {1, 0, 7, RollCategory::ThreeOfAKind, true, false, false, false, false, 0, 2, true}, // 2.5 to even: 2
        {1, 1, 8, RollCategory::FourOfAKind, false, false, true, false, false, 0, 4, true}, // 3.5 to even: 4
        {1, 6, 13, RollCategory::Chance, false, false, false, false, true, 22, 1, false},
        {0, 6, -1, RollCategory::Ones, false, true, false, true, false, 0, 0, false}, // the bonus cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        auto& cell = Cell(c.X, c.Y);
        EXPECT_EQ(cell.CellId(), c.CellId);
        EXPECT_EQ(cell.CellCategory(), c.Category);
        EXPECT_EQ(cell.IsTopCell(), c.Top);
        EXPECT_EQ(cell.IsBottomCell(), c.Y == 6);
        EXPECT_EQ(cell.ShouldHaveGutterVisible(), c.Gutter);
        EXPECT_EQ(cell.IsDimmed(), c.Dimmed);
        EXPECT_EQ(cell.IsBonusSection(), c.Bonus);
        EXPECT_EQ(cell.IsScoreLocked(), c.Locked);
        EXPECT_EQ(cell.DevicePlayerScore(), c.Score);
        EXPECT_EQ(cell.Multiplier(), c.Multiplier);
        EXPECT_EQ(cell.HasMultiplier(), c.HasMultiplier);
        EXPECT_TRUE(cell.IsMaxRowLayout());
    }
    auto& bonus = Cell(0, 6);
    // The 50 comes from the argument to OpenScripted; the next test passes 0 to reach the fallback
    // text.
    EXPECT_EQ(bonus.BonusSectionBonusPointsText(), "+50");
    EXPECT_EQ(bonus.DevicePlayerBonus(), "41/63");
    EXPECT_EQ(bonus.OpponentBonus(), "8/63");
    // The ratio uses the same two numbers as the text, 41 of 63, or about 0.65 of the ring.
    EXPECT_FLOAT_EQ(bonus.DevicePlayerRadialFillRatio(), 41.0F / 63.0F);
    EXPECT_FALSE(bonus.DevicePlayerHasAttainedBonus());
    EXPECT_TRUE(bonus.IsBottomLeftBonusSection());
    EXPECT_EQ(bonus.CellTitle(), Cell(0, 0).CellTitle()) << "a non-regular cell reads as Ones";
}

TEST_F(GameboardCategoryCellTest, ABonusCellWithoutBonusPointsShowsThirtyFiveAndNoBoardFillsNothing)
{
    OpenScripted(0);
    auto& bonus = Cell(0, 6);
    // Only the text falls back to 35; BonusPoints still reports the board's own 0.
    EXPECT_EQ(bonus.BonusSectionBonusPointsText(), "+35");
    EXPECT_EQ(bonus.BonusPoints(), 0);

    // This cell is never given a cell info, so its readings have to come from the defaults for
    // missing data.
    auto& orphan = BuildCategoryCell(World(), *Sheet, "Orphan", scenes::Centered(300, 110));
    StepFrames(1);
    EXPECT_EQ(orphan.UpperSectionMaxValue(), 0);
    EXPECT_EQ(orphan.DevicePlayerRadialFillRatio(), 0.0F) << "no division by a zero maximum";
    EXPECT_EQ(orphan.CellId(), -1);
    orphan.OnIconCellClick();
    EXPECT_FALSE(Tool->ShowTip()) << "a cell without a cell info shows no tip";
}

TEST_F(GameboardCategoryCellTest, SelectionIsRefusedBeforeTheFirstRollWhileSubmittingOnAScoredCellAndUnderTheLock)
{
    OpenScripted();
    auto& open = Cell(1, 3); // SmallStraight, not scored
    auto& scored = Cell(0, 0);
    TransitionIn();

    auto refused = [&](GameboardCategoryCellViewModel& cell, const char* why) {
        // The tip is opened before each tap, otherwise the check that it is hidden would pass
        // without the tap doing anything.
        Tool->ShowScoreTip(99, nullptr, GameboardSubmitToolViewModel::ArrowLocation::Top, 1, false, nullptr, false);
        cell.OnScoreCellClick();
        EXPECT_FALSE(Tool->ShowTip()) << why << ": the tool is hidden whatever follows";
        EXPECT_FALSE(Board->SelectedCellId().has_value()) << why;
    };
    refused(open, "before the first roll");
    // From here on a roll exists, so each later refusal must come from the one condition that its
    // step sets up.
    Board->Roll();
    Submitter->Submitting = true;
    refused(open, "while submitting");
    // Submitting is switched off again so that the scored cell is refused for its score and not
    // for a running submit.
    Submitter->Submitting = false;
    refused(scored, "on a scored cell");
    DomainEvents::Raise(LocalTurnLockEvent {true});
    refused(open, "under the local lock");

    // The lock is still on at this point. The id 10 is row 3 of the right column, 7 + 3.
    open.OnIconCellClick();
    EXPECT_EQ(Board->SelectedCellId(), 10) << "the tip selects even under the local lock";
    DomainEvents::Raise(LocalTurnLockEvent {false});
    open.OnScoreCellClick();
    // A pending score of 0 is still a pending score, which is why the flag is checked separately
    // from the number.
    EXPECT_TRUE(open.HasPendingScore());
    EXPECT_EQ(open.PendingScore(), 0) << "3 3 3 3 4 is no small straight";
}

TEST_F(GameboardCategoryCellTest, PendingScorePropertiesArePublishedOnceAFrameBySeveralChanges)
{
    OpenScripted();
    auto& threeOfAKind = Cell(1, 0);
    auto& chance = Cell(1, 2); // FullHouse
    TransitionIn();
    Board->Roll();
    Announcements heard(threeOfAKind);
    // The selection moves away and comes back, three changes that end on cell 7. One frame later
    // they must show up as one announcement with the final state.
    Board->SelectCellId(7);
    Board->SelectCellId(9);
    Board->SelectCellId(7);
    EXPECT_EQ(heard.Count("PendingScore"), 0) << "not before the frame";
    StepFrames(1);
    EXPECT_EQ(heard.Count("PendingScore"), 1);
    EXPECT_EQ(heard.Count("HasQuintaraBonus"), 1);
    EXPECT_TRUE(threeOfAKind.HasPendingScore());
    // The scripted dice 3 3 3 3 4 add up to 16, and 16 times 2 is 32.
    EXPECT_EQ(threeOfAKind.PendingScore(), 32) << "16 times the whole part of 2.5";
    EXPECT_FALSE(chance.HasPendingScore());
    StepFrames(1);
    EXPECT_EQ(heard.Count("PendingScore"), 1) << "nothing more without a change";
}

TEST_F(GameboardCategoryCellTest, TipArrowsPointUpForTheFirstTwoRowsAndDownBelow)
{
    OpenScripted();
    // Rows 0 and 1 expect Top, rows 2 to 4 expect Bottom. The location is read after the tip is
    // requested, since that request is what updates it.
    for (int row = 0; row < 5; ++row) {
        auto& cell = Cell(1, row);
        cell.TryShowScoreTip();
        EXPECT_EQ(cell.ScoreTipArrowLocation(),
            row > 1 ? GameboardSubmitToolViewModel::ArrowLocation::Bottom
                    : GameboardSubmitToolViewModel::ArrowLocation::Top)
            << row;
    }
}

TEST_F(GameboardCategoryCellTest, ASubmitFliesTheDiceCountsUpAndPlaysTheThresholdAnimationInTheLastSubmittedCell)
{
    OpenScripted();
    auto& threeOfAKind = Cell(1, 0);
    auto& fullHouse = Cell(1, 2);
    TransitionIn();
    Board->Roll();
    threeOfAKind.OnScoreCellClick();
    std::vector<DazuSubmitAnimationEvent> flights;
    GameboardEventRegistrations listen;
    listen.Listen<DazuSubmitAnimationEvent>([&](const DazuSubmitAnimationEvent& e) { flights.push_back(e); });

    DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(Board->GameId()));
    ASSERT_EQ(flights.size(), 1U) << "only the cell with the pending score";
    EXPECT_TRUE(flights[0].IsDevicePlayer);
    EXPECT_EQ(flights[0].RollCellId, 7);
    // The submitted score is a copy taken at the start of the submit, so the count-up has a fixed
    // number to run to.
    EXPECT_EQ(threeOfAKind.DevicePlayerSubmitScore(), 32);
    EXPECT_TRUE(threeOfAKind.HasPendingAnimation());
    EXPECT_EQ(GameboardCategoryCellViewModel::LastCellAnimated(Board->GameId()), &threeOfAKind);

    // Count-up ends: only the matching event of the cell counts.
    for (const auto& other :
        std::vector<GameboardCellScoreFinishedCountingEvent> {{false, RollCategory::ThreeOfAKind, 9},
            {false, RollCategory::Chance, 7}, {true, RollCategory::ThreeOfAKind, 7}})
        DomainEvents::Raise(other);
    // Each of the three events differs from the right one in a single field: the cell id 9, the
    // category Chance, or the tutorial flag. Any one mismatch must be enough to ignore it.
    EXPECT_FALSE(threeOfAKind.ShouldShowCellScoreAnimation());
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::ThreeOfAKind, 7});
    EXPECT_TRUE(threeOfAKind.ShouldShowCellScoreAnimation());
    ASSERT_TRUE(threeOfAKind.ScoreAnimationData());
    EXPECT_FALSE(threeOfAKind.HasPendingAnimation());
    // Nothing is pending any more when this repeat arrives, and the end of ScoreboardSpin then
    // clears both the flag and the animation data.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::ThreeOfAKind, 7});
    DomainEvents::Raise(AnimationEndedEvent({}, "ScoreboardSpin", ""));
    EXPECT_FALSE(threeOfAKind.ShouldShowCellScoreAnimation());
    EXPECT_FALSE(threeOfAKind.ScoreAnimationData());

    Announcements threeHeard(threeOfAKind);
    Announcements fullHeard(fullHouse);
    DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
    EXPECT_EQ(threeHeard.Count("ShouldShowLowerAnimationThreshold"), 1);
    EXPECT_EQ(threeHeard.Count("ShouldShowHighAnimationThreshold"), 0);
    EXPECT_EQ(fullHeard.Count("ShouldShowLowerAnimationThreshold"), 0) << "only the last submitted cell";
    DomainEvents::Raise(ScoreBelowThresholdsEvent::Instance());
    // The single name is the lower threshold's from before, so the last event added none.
    EXPECT_EQ(threeHeard.Names.size(), 1U) << "below the thresholds nothing shows";
}

TEST_F(GameboardCategoryCellTest, PipsShowOnTheOpponentsLastCellOnlyAndGoWhenItsRollReplays)
{
    OpenScripted();
    auto& twos = Cell(0, 1);
    auto& ones = Cell(0, 0);
    TransitionIn(true);
    EXPECT_FALSE(twos.ShowOpponentAvatar()) << "held back while the opponent's roll will replay";
    Announcements heard(twos);
    // The landing of the opponent's die is what releases the pip, and only in the cell of the
    // event's category.
    DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent(RollCategory::Twos, 2));
    EXPECT_TRUE(twos.ShowOpponentAvatar());
    EXPECT_TRUE(twos.PipsParentActiveState());
    EXPECT_FALSE(ones.ShowOpponentAvatar());
    EXPECT_EQ(twos.OpponentPlayerScore(), 8);

    DomainEvents::Raise(BeginOpponentRollAnimationEvent {});
    EXPECT_FALSE(twos.ShowOpponentAvatar());
    // The hide trigger fires for the pip that was showing. The DMS pip never showed, so it gets no
    // trigger.
    EXPECT_EQ(heard.TriggerCount("HideOpponentPip"), 1);
    EXPECT_EQ(heard.TriggerCount("HideDMSPip"), 0);
}

TEST_F(GameboardCategoryCellTest, OpponentFlightsReachTheCellOfTheirIdOrEveryCellOfTheirCategory)
{
    OpenScripted();
    auto& twos = Cell(0, 1);
    auto& threes = Cell(0, 2);
    TransitionIn();
    std::vector<int> targets;
    GameboardEventRegistrations listen;
    listen.Listen<DazuSubmitAnimationEvent>([&](const DazuSubmitAnimationEvent& e) {
        EXPECT_FALSE(e.IsDevicePlayer);
        targets.push_back(e.RollCellId);
    });
    // Without a cell id the category decides, and Twos is found in cell 2 alone.
    DomainEvents::Raise(OpponentRollWillTransitionOutEvent(RollCategory::Twos, std::nullopt));
    EXPECT_EQ(targets, std::vector<int> {2});
    targets.clear();
    DomainEvents::Raise(OpponentRollWillTransitionOutEvent(RollCategory::Twos, 3));
    EXPECT_EQ(targets, std::vector<int> {3}) << "with a cell id the category need not match";
    targets.clear();
    // An id without a category starts no flight, even though cell 2 exists.
    DomainEvents::Raise(OpponentRollWillTransitionOutEvent(std::nullopt, 2));
    EXPECT_TRUE(targets.empty());
    (void)twos;
    (void)threes;
}

TEST_F(GameboardCategoryCellTest, BecomingVisibleTwiceRegistersOnceAndSegueOutHearsNothingMore)
{
    OpenScripted();
    auto& cell = Cell(1, 0);
    TransitionIn();
    // The count is compared with itself after a second transition, so the test holds when handlers
    // are added or removed.
    const auto registered = cell.RegisteredHandlerCount();
    EXPECT_GT(registered, 0U);
    TransitionIn();
    EXPECT_EQ(cell.RegisteredHandlerCount(), registered);
    EXPECT_TRUE(cell.IsVisible());
    DomainEvents::Raise(OnGameboardSegueOutCompleteEvent(Board));
    EXPECT_FALSE(cell.IsVisible());
    // This counts the handlers of the visible state only. The transition handlers are kept in a
    // separate registration, which lets the cell become visible again.
    EXPECT_EQ(cell.RegisteredHandlerCount(), 0U);
}

TEST_F(GameboardCategoryCellTest, CategoryIconTextsAndBonusScoreText)
{
    EXPECT_EQ(GameBoardCellViewModel::GetCategoryIconText(RollCategory::SmallStraight, false), "SMALL");
    EXPECT_EQ(GameBoardCellViewModel::GetCategoryIconText(RollCategory::LargeStraight, false), "LARGE");
    // A category without an icon text yields no value at all, not an empty string.
    EXPECT_EQ(GameBoardCellViewModel::GetCategoryIconText(RollCategory::Ones, false), std::nullopt);
    EXPECT_EQ(GameBoardCellViewModel::GetCategoryIconText(RollCategory::ThreeOfAKind, true), "ThreeOfAKind");
    EXPECT_EQ(GameboardCategoryCellViewModel::FormatBonusScore(12, 63), "12/63");
}

} // namespace
} // namespace ruvo::ui
