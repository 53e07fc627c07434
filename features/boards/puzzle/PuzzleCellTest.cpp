/*
 * Checks how puzzle cells answer a selection, a tap and an update of their elements. Each test
 * opens a board with chosen elements, creates the cells it needs, brings the board in and then
 * raises domain events or clicks. The fixture's States collects the requested element states as
 * state, element id and side, and is cleared just before the action under test so that setup
 * requests don't count. Because the requests are compared as whole lists, an extra request or a
 * different order fails too.
 */
#include "features/boards/puzzle/PuzzleTestSupport.h"
#include "testing/CapturedLog.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_puzzle;
using testing_look::Announcements;
using State = PuzzleElementState;

class PuzzleCellTest : public PuzzleFixture {
protected:
    // Clears the earlier requests first, so States afterwards holds only what this selection
    // caused.
    void Select(int cellId, int pendingScore, bool fakeTurn = false)
    {
        States.clear();
        DomainEvents::Raise(SelectedGameboardCellChangedEvent {
            Board->GameId(), cellId, RollCategory::Ones, pendingScore, false, fakeTurn});
    }
    // The element maps of an update, as the board's layout holds them after the turn.
    static PuzzleElementMap Map(std::vector<std::shared_ptr<PuzzleElementDto>> dtos, bool isPlayer)
    {
        PuzzleElementMap map;
        // Keyed by element id: a second entry with the same id would replace the first.
        for (auto& dto : dtos)
            map[dto->PuzzleElementId] = std::make_shared<PuzzleElement>(dto, "puzzle-1", isPlayer);
        return map;
    }
};

TEST_F(PuzzleCellTest, SelectingACellPreviewsTheIceOfTheRunsNextToIt)
{
    struct Case {
        const char* What;
        std::vector<int> IceCells;
        int Selected;
        int Pending;
        bool FakeTurn;
        std::vector<StateRequest> Expected;
    };
    // Ice on cell n has id 100 + n. In the first case the ice covers cells 1 and 2 and cell 3 is
    // selected: only cell 2 touches it, so 102 is previewed and 101 is left alone. With a zero the
    // whole run answers: ice on 2 and 3 has the open cell 1 above it and stays idle, while ice on
    // 1 and 2 reaches the top and is about to bust.
    const std::vector<Case> cases {
        {"a positive score releases the adjacent ice only", {1, 2}, 3, 25, false, {{State::PendingValid, 102, true}}},
        {"a zero with an open cell above the run keeps the run idle", {2, 3}, 4, 0, false,
            {{State::Idle, 102, true}, {State::Idle, 103, true}}},
        {"a zero with the run reaching the top busts it", {1, 2}, 3, 0, false,
            {{State::PendingBust, 101, true}, {State::PendingBust, 102, true}}},
        {"a fake turn previews nothing", {1, 2}, 3, 25, true, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<PuzzleElementDto>> ice;
        for (int cell : c.IceCells)
            ice.push_back(Element(100 + cell, cell, PuzzleType::Ice));
        OpenPuzzle(PuzzleGame(ice));
        auto& cell = Cell(c.Selected);
        TransitionIn();
        StepFrames(2);
        Select(c.Selected, c.Pending, c.FakeTurn);
        EXPECT_EQ(States, c.Expected) << c.What;
        // Removed at once, so that this case's cell doesn't also react to the next case's
        // selection.
        World().DestroyImmediate(&cell.GetGameObject());
    }
}

TEST_F(PuzzleCellTest, ACellUnderActiveIceCannotBeSelectedButItsIceOpensTheTip)
{
    OpenPuzzle(PuzzleGame({Element(101, 1, PuzzleType::Ice)}));
    auto& iced = Cell(1);
    auto& open = Cell(2, -120);
    TransitionIn();
    StepFrames(2);
    // The roll makes a selection possible, as the click on the open cell at the end shows; the
    // refusal in between is therefore due to the ice.
    Board->Roll();
    iced.OnScoreCellClick();
    EXPECT_FALSE(Board->SelectedCellId());
    EXPECT_FALSE(iced.ShouldSelectCellWhenShowingScoreTip());
    auto* iceView = iced.GetGameObject().GetComponentInChildren<IceBlockViewModel>(true);
    ASSERT_TRUE(iceView && iceView->Puzzle()) << "the cell hands its ice to its view";
    EXPECT_EQ(iceView->State(), State::Idle) << "its starting state";
    iceView->OnTap();
    EXPECT_FALSE(Board->SelectedCellId()) << "the tip shows without selecting";
    open.OnScoreCellClick();
    EXPECT_EQ(Board->SelectedCellId(), 2);
}

TEST_F(PuzzleCellTest, APoppedBubbleIsSubmittedAndNamesTheCellsOfItsPips)
{
    OpenPuzzle(
        PuzzleGame({Element(201, 1, PuzzleType::MultiplierBubble), Element(202, 2, PuzzleType::MultiplierBubble)}));
    auto& first = Cell(1);
    auto& second = Cell(2, -120);
    auto& landing = Cell(3, -240);
    TransitionIn();
    StepFrames(2);
    EventLog targets;
    std::vector<int> pipCells;
    GameboardEventRegistrations listen;
    listen.Listen<SetMultiplierBubblePipTargetsEvent>(
        [&](const SetMultiplierBubblePipTargetsEvent& event) { pipCells = event.PipCellIds; });
    States.clear();

    // Both bubbles become inactive, and the turn decides between them: 201 was played on turn 1
    // and is submitted, 202 has no turn and is busted.
    auto popped = Element(201, 1, PuzzleType::MultiplierBubble, false);
    popped->TurnPlayedOn = 1;
    auto burst = Element(202, 2, PuzzleType::MultiplierBubble, false);
    auto pip = Element(301, 3, PuzzleType::MultiplierBubbleMultiplier);
    // Cell 1 is where the popped bubble sits; this link is how its pips are found, and it yields
    // the targets {3, 7}.
    pip->CreatedByCellId = 1;
    pip->Multiplier = 2;
    // No view was created for cell 7, yet it is still named as a target.
    auto pip2 = Element(302, 7, PuzzleType::MultiplierBubbleMultiplier);
    pip2->CreatedByCellId = 1;
    DomainEvents::Raise(UpdatePuzzleElementsEvent {true, Map({popped, burst, pip, pip2}, true), {}});
    EXPECT_EQ(States, (std::vector<StateRequest> {{State::Submit, 201, true}, {State::Bust, 202, true}}));
    EXPECT_EQ(pipCells, (std::vector<int> {3, 7}));

    // The pips fly: the popped bubble stays shown and the new pip waits until the first one lands.
    DomainEvents::Raise(MultiplierBubblePipTweenStartedEvent {});
    EXPECT_TRUE(first.PlayerMultiplierBubble());
    EXPECT_FALSE(landing.PlayerMultiplierBubblePip());
    // Only the pip for cell 3 lands in this test. That one landing is enough to hide the popped
    // bubble and show the new pip, with the flight to cell 7 still open.
    DomainEvents::Raise(MultiplierBubblePipTweenCompletedEvent(3, true));
    EXPECT_FALSE(first.PlayerMultiplierBubble());
    ASSERT_TRUE(landing.PlayerMultiplierBubblePip());
    EXPECT_EQ(landing.PlayerMultiplierBubblePip()->PuzzleElementId(), 301);
    EXPECT_TRUE(second.PlayerMultiplierBubble()) << "an inactive bubble without a turn stays shown, busted";
}

// One cell holds four kinds of element, and the same changes are sent first as the opponent's
// update and then as the player's.
TEST_F(PuzzleCellTest, TheUpdateWalkVisitsEveryElementOnceAndOnlyThePlayersUpdateMovesMultipliers)
{
    auto flying = Element(401, 1, PuzzleType::FlyingMultiplier);
    auto ice = Element(402, 1, PuzzleType::Ice);
    auto looping = Element(403, 1, PuzzleType::LoopingMultiplier);
    auto fixed = Element(404, 1, PuzzleType::StaticMultiplier);
    OpenPuzzle(PuzzleGame({flying, ice, looping, fixed}));
    auto& cell = Cell(1);
    TransitionIn();
    StepFrames(2);
    EventLog moves;
    moves.Listen<MovePuzzleElementEvent, UpdateLoopingMultiplierEvent>();
    States.clear();

    // Element 401 leaves cell 1 during the walk and the ice, 402, follows it. A walk that lost its
    // place after the removal would skip the ice and miss its Submit.
    auto moved = Element(401, 2, PuzzleType::FlyingMultiplier);
    moved->DisplayCellId = 2;
    auto released = Element(402, 1, PuzzleType::Ice, false);
    auto nextLooping = Element(403, 1, PuzzleType::LoopingMultiplier);
    // Captures from before both updates, so the single warning expected below is the total for the
    // two.
    ruvo::testing::CapturedLog log;
    DomainEvents::Raise(UpdatePuzzleElementsEvent {false, {}, Map({moved, released, nextLooping, fixed}, false)});
    EXPECT_TRUE(moves.Names.empty()) << "the opponent's update neither moves nor steps multipliers";

    DomainEvents::Raise(UpdatePuzzleElementsEvent {true, Map({moved, released, nextLooping, fixed}, true), {}});
    const auto& elements = cell.PuzzleInfo()->PlayerPuzzleElements;
    // Four elements less the flying one leaves the ice, the looping and the static multiplier.
    EXPECT_EQ(elements.size(), 3U) << "the flying multiplier left the cell";
    EXPECT_EQ(States, (std::vector<StateRequest> {{State::Submit, 402, true}}))
        << "the ice after the multiplier that left was still updated";
    EXPECT_TRUE(cell.IsSubmittingIceBlock(true));
    EXPECT_TRUE(cell.PlayerIceBlock()) << "shown until its release animation ends";
    // Submitting alone doesn't hide the ice; this animation end does, which is why it is raised by
    // hand here.
    DomainEvents::Raise(AnimationEndedEvent({}, IceBlockViewModel::SubmitFinishedAnimation));
    EXPECT_FALSE(cell.PlayerIceBlock());
    // The log spans both updates and holds one name: the looping multiplier stepped once, for the
    // player's update.
    EXPECT_EQ(moves.Names, std::vector<std::string> {"UpdateLoopingMultiplierEvent"});
    EXPECT_EQ(log.Count(LogLevel::Warn, "Unexpected puzzle type: [static_multiplier]"), 1U);
    EXPECT_EQ(cell.PuzzleInfo()->GetPuzzleElement(PuzzleType::StaticMultiplier, true)->PuzzleElementId(), 404)
        << "stored like any other";
}

} // namespace
} // namespace ruvo::ui
