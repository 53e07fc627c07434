/*
 * Tests the Bingo views against real boards, in three groups. The cell tests check layout flags,
 * the crossing out of a zero, the threshold effect and taps; the sheet tests check stars, tally,
 * gutters and scene loading; the sequencer tests step a controlled clock through whole line
 * animations. The usual path is OpenBingo, then ShowSheet, then domain events raised by hand,
 * after which the views are read back. Cell ids start at 1 and run row by row, while line indices
 * start at 0 and follow the order of the layout's list.
 */
#include "features/boards/bingo/BingoTestSupport.h"
#include "features/gameboard/GameboardVariantScenes.h"
#include "game/gameboard/GameboardEvents.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/Sequenceable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_bingo;
using testing_look::Announcements;
using Arrow = GameboardSubmitToolViewModel::ArrowLocation;

class BingoCellTest : public BingoFixture { };

// In this table a cell takes a left tip when 2 * X is less than Side and an upper tip when 2 * Y
// is, so the middle of a 3x3 grid counts as upper left (2 < 3) while X = 2 on a 4x4 grid is
// already right (4 < 4 fails). The arrow follows the upper or lower half, the reversal follows the
// right half, and the dimmed cells are those with an even X + Y.
TEST_F(BingoCellTest, PositionFlagsShadingAndTipPlacementFollowTheCellsHalfOfTheGrid)
{
    struct Case {
        int Side, X, Y;
        bool Top, Bottom, Left, Right, Dimmed;
        const char* Tip;
        Arrow ArrowAt;
        bool Reversed;
    };
    const std::vector<Case> cases {
        {3, 0, 0, true, false, true, false, true, "TipUpperLeft", Arrow::Top, false},
        {3, 1, 1, false, false, false, false, true, "TipUpperLeft", Arrow::Top, false},
        {3, 2, 0, true, false, false, true, true, "TipUpperRight", Arrow::Top, true},
        {3, 1, 0, true, false, false, false, false, "TipUpperLeft", Arrow::Top, false},
        {3, 0, 2, false, true, true, false, true, "TipLowerLeft", Arrow::Bottom, false},
        {3, 2, 2, false, true, false, true, true, "TipLowerRight", Arrow::Bottom, true},
        {4, 1, 1, false, false, false, false, true, "TipUpperLeft", Arrow::Top, false},
        {4, 2, 1, false, false, false, false, false, "TipUpperRight", Arrow::Top, true},
        {4, 1, 2, false, false, false, false, false, "TipLowerLeft", Arrow::Bottom, false},
        {4, 3, 3, false, true, false, true, true, "TipLowerRight", Arrow::Bottom, true},
    };
    for (const auto& c : cases) {
        OpenBingo(c.Side);
        ShowSheet();
        // On the 4x4 grid, X = 2 and Y = 1 give 4 * 1 + 2 + 1 = 7.
        const int id = c.Side * c.Y + c.X + 1;
        auto* cell = Cell(id);
        auto* tile = Tile(id);
        ASSERT_TRUE(cell && tile) << id;
        const std::string where = std::to_string(c.Side) + "x" + std::to_string(c.Side) + " cell " + std::to_string(id);
        EXPECT_TRUE(cell->IsSetUp()) << where;
        // Pins the number of subscriptions, so a handler added to or dropped from the cell has to
        // be matched here.
        EXPECT_EQ(cell->RegisteredHandlerCount(), 12U) << where;
        EXPECT_EQ(cell->IsTop(), c.Top) << where;
        EXPECT_EQ(cell->IsBottom(), c.Bottom) << where;
        EXPECT_EQ(cell->IsLeft(), c.Left) << where;
        EXPECT_EQ(cell->IsRight(), c.Right) << where;
        // Only the two top corners count as round; the bottom corners, such as X = 2, Y = 2 on the
        // 3x3 grid, are expected to be non-round.
        EXPECT_EQ(cell->IsNonRoundCorner(), !(c.Top && (c.Left || c.Right))) << where;
        EXPECT_EQ(tile->IsDimmed(), c.Dimmed) << where;
        ASSERT_TRUE(cell->ToolTipLocation()) << where;
        EXPECT_EQ(cell->ToolTipLocation()->GetGameObject().Name(), c.Tip) << where;
        EXPECT_EQ(cell->ScoreTipArrowLocation(), c.ArrowAt) << where;
        EXPECT_EQ(cell->IsTipReversed(), c.Reversed) << where;
        // Removes this case's sheet at once, so the next case does not find two of them.
        Sheet->GetWorld().DestroyImmediate(&Sheet->GetGameObject());
    }
}

// Follows one zero through submission. The score is known early, but the cell must wait for its
// first die, so the cross-out is checked before and after that die lands.
TEST_F(BingoCellTest, AZeroIsCrossedOutOnlyOnceTheFirstDieHasArrived)
{
    OpenBingo(3);
    ShowSheet();
    auto* cell = Cell(1);
    auto* tile = Tile(1);
    ASSERT_TRUE(cell && tile);
    Board->Roll();
    Board->SelectCellId(1);
    ASSERT_TRUE(cell->HasPendingScore());
    EXPECT_EQ(cell->PendingScore(), 0);
    EXPECT_EQ(cell->PreviewScoreTextColor(), (engine::Color {0.75f, 0.22f, 0.22f, 1}));

    // Recording starts after the selection, so triggers fired by rolling and selecting are not in
    // the lists compared below.
    Announcements cellTriggers(*cell);
    Announcements tileTriggers(*tile);
    DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(Board->GameId()));
    EXPECT_TRUE(cell->IsInSubmissionAnim());
    EXPECT_TRUE(tile->IsInSubmissionAnim());
    EXPECT_EQ(cell->DevicePlayerSubmitScore(), 0);
    // The server's answer arrives before the dice do: the cell is scored with 0, and still not crossed out.
    Board->ClearSelectedRollCategory();
    Game->Game()->Player->State->Gameboard->at(0).Points = 0;
    // Setting the same cell info again makes the cell read the points just written into the game
    // state.
    cell->SetData(engine::Value::Boxed(std::shared_ptr<GameboardCategoryCellInfo>(cell->CellInfo())));
    EXPECT_EQ(cellTriggers.Triggers, std::vector<std::string> {"CrossOutOff"});

    // The third argument names the cell and the last one the die, with 0 as the first. Die 1 of
    // cell 1 and die 0 of cell 2 must both leave the animation running; only die 0 of cell 1 ends
    // it. The category is Ones in all three, so the cell id has to decide.
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {Board->GameId(), RollCategory::Ones, 1, false, 1});
    EXPECT_TRUE(cell->IsInSubmissionAnim()) << "only the first die";
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {Board->GameId(), RollCategory::Ones, 2, false, 0});
    EXPECT_TRUE(cell->IsInSubmissionAnim()) << "another cell's die";
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {Board->GameId(), RollCategory::Ones, 1, false, 0});
    EXPECT_FALSE(cell->IsInSubmissionAnim());
    EXPECT_FALSE(tile->IsInSubmissionAnim());
    EXPECT_EQ(cellTriggers.TriggerCount("ScoredZero"), 1);
    EXPECT_EQ(tileTriggers.TriggerCount("ScoredZero"), 1);
    // The same refresh that gave CrossOutOff during the submission now gives CrossOutOn, since the
    // cell is no longer in its animation.
    cell->SetData(engine::Value::Boxed(std::shared_ptr<GameboardCategoryCellInfo>(cell->CellInfo())));
    EXPECT_EQ(cellTriggers.Triggers.back(), "CrossOutOn");
}

TEST_F(BingoCellTest, TheThresholdEffectPlaysOnTheLastSubmittedCellOfItsOwnBoardOnly)
{
    OpenBingo(3);
    ShowSheet();
    Board->Roll();
    Board->SelectCellId(5);
    DomainEvents::Raise(TurnSubmitStartEvent::GetInstance(Board->GameId()));
    // The sheet remembers the submitted cell at the start of the submission, and the threshold
    // event, which names no cell, relies on that memory.
    EXPECT_EQ(Sheet->LastCellAnimated(), Cell(5));
    DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
    EXPECT_TRUE(Cell(5)->ShouldShowLowerAnimationThreshold());
    EXPECT_FALSE(Cell(4)->ShouldShowLowerAnimationThreshold());
    // The cell goes: the sheet's weak handle reads as none, and no cell plays the effect.
    Sheet->GetWorld().DestroyImmediate(&Cell(5)->GetGameObject());
    EXPECT_EQ(Sheet->LastCellAnimated(), nullptr);
    DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
    EXPECT_FALSE(Cell(4)->ShouldShowLowerAnimationThreshold());
}

TEST_F(BingoCellTest, TapsSelectOnlyAnOpenCellAfterTheFirstRoll)
{
    // Cell 2 starts out scored with 4, which makes it the closed cell of this test.
    OpenBingo(3, {{2, 4}});
    ShowSheet();
    Cell(1)->OnScoreCellClick();
    EXPECT_FALSE(Board->SelectedCellId()) << "before the first roll the tap shows the tip";
    Board->Roll();
    Cell(2)->OnScoreCellClick();
    EXPECT_FALSE(Board->SelectedCellId()) << "a scored cell";
    Cell(1)->OnScoreCellClick();
    EXPECT_EQ(Board->SelectedCellId(), 1);
    // The roll event is raised directly, without rolling the board, so the event alone has to
    // clear the selection.
    DomainEvents::Raise(NewDevicePlayerRollEvent(TurnData(), false));
    EXPECT_FALSE(Board->SelectedCellId()) << "a new roll drops the selection";
}

class BingoSheetTest : public BingoFixture { };

// A 3x3 grid has 3 rows, 3 columns and 2 diagonals, so 8 stars; a 4x4 grid has 4 + 4 + 2 = 10.
// Lines completed earlier fill the stars from the front.
TEST_F(BingoSheetTest, StarsAndTallyFollowTheGridAndTheLinesAlreadyCompleted)
{
    OpenBingo(3);
    ShowSheet();
    EXPECT_EQ(Sheet->BingoStars().size(), 8U);
    EXPECT_EQ(Sheet->TallyNumber(), "0/8");
    for (const auto& star : Sheet->BingoStars())
        EXPECT_EQ(star->BonusPoints, 0) << "a layout without bonus points";
    int views = 0;
    for (auto* view : Sheet->GetGameObject().GetComponentsInChildren<BingoStarViewModel>(true)) {
        if (!view->StarInfo())
            continue; // the item template
        ++views;
        // Zero bonus points are shown as an empty text, not as "0".
        EXPECT_EQ(view->BonusPoints(), "");
    }
    EXPECT_EQ(views, 8) << "one star item per line";

    DomainEvents::Raise(OnGameboardWillTransitionOutEvent(Board));
    EXPECT_FALSE(Sheet->HasBingoStars()) << "dropped on the way out";
    // The third argument is the number of lines already completed. With 3 of them, stars 0 to 2
    // are complete and star 3 is the first open one.
    OpenBingo(4, {}, 3);
    // No second ShowSheet is needed: the transition event alone makes the existing sheet build its
    // stars for the new board.
    DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
    EXPECT_EQ(Sheet->BingoStars().size(), 10U);
    EXPECT_EQ(Sheet->TallyNumber(), "3/10");
    EXPECT_TRUE(Sheet->BingoStars()[2]->IsCompleted);
    EXPECT_FALSE(Sheet->BingoStars()[3]->IsCompleted);
}

// Starts from 3 completed lines. Two more make 5, five more would make 10 but stop at the 8 stars
// there are, and a further one changes nothing.
TEST_F(BingoSheetTest, CompletingLinesCompletesTheNextStarsAndMovesTheRow)
{
    OpenBingo(3, {}, 3);
    ShowSheet();
    Sheet->CompleteBingo(2);
    std::vector<bool> completed;
    for (const auto& star : Sheet->BingoStars())
        completed.push_back(star->IsCompleted);
    EXPECT_EQ(completed, (std::vector<bool> {true, true, true, true, true, false, false, false}));
    EXPECT_EQ(Sheet->TallyNumber(), "5/8");
    Sheet->CompleteBingo(5);
    EXPECT_EQ(Sheet->TallyNumber(), "8/8");
    Sheet->CompleteBingo(1);
    EXPECT_EQ(Sheet->TallyNumber(), "8/8") << "nothing left to complete";

    // Stars 0 and 3 leave the row at its start. The later ones checked here sit at (index + 1) /
    // count, so star 4 of 8 gives 5 / 8 = 0.625 and star 7 gives 1.
    for (auto [index, position] : std::vector<std::pair<int, float>> {{0, 0}, {3, 0}, {4, 0.625f}, {5, 0.75f}, {7, 1}})
        EXPECT_FLOAT_EQ(BingoScoreSheetViewModel::StarScrollPosition(index, 8), position) << index;
}

TEST_F(BingoSheetTest, GuttersShowTheCompletedLinesOneFrameAfterTheTransition)
{
    // Cells 1, 2, 3 fill the top row and 1, 5, 9 the first diagonal. The other lines stay open:
    // the first column lacks 4 and 7, the second diagonal lacks 7, and the middle row has only
    // cell 5.
    OpenBingo(3, {{1, 3}, {2, 6}, {3, 9}, {5, 4}, {9, 2}});
    ShowSheet();
    // A bar that cannot be found reads as not lit, the same as an inactive one.
    const auto lit = [this](const char* path) {
        auto* frame = Sheet->GetGameObject().Find(std::string("Frame/Grid3x3/Gutters/") + path + "/Bar");
        return frame && frame->ActiveSelf();
    };
    EXPECT_TRUE(lit("Row0"));
    EXPECT_TRUE(lit("Diagonal0"));
    EXPECT_FALSE(lit("Row1"));
    EXPECT_FALSE(lit("Column0"));
    EXPECT_FALSE(lit("Diagonal1"));

    const auto* layout = dynamic_cast<const BingoGameLayout*>(Board->GameLayout().get());
    // The list runs rows first, then columns, then diagonals: on this grid 0 to 2, 3 to 5, and 6
    // and 7. The sequencer tests pick their lines by the same indices.
    const auto lines = layout->GetAllPossibleBingoCombos();
    EXPECT_EQ(Sheet->GetGutterGo(Bingo(lines[1]))->Name(), "Row1");
    EXPECT_EQ(Sheet->GetGutterGo(Bingo(lines[5]))->Name(), "Column2");
    EXPECT_EQ(Sheet->GetGutterGo(Bingo(lines[6]))->Name(), "Diagonal0");
    EXPECT_EQ(Sheet->GetGutterGo(Bingo(lines[7]))->Name(), "Diagonal1");
}

// The line sequence under a fake clock: the cells of a line flash 0.1 s apart, then the celebration, the star row,
// the flying star and the tally.
// A scene loader that builds the Bingo scenes when their view models are asked for.
class BuildingSceneLoader final : public IViewModelSceneLoader {
public:
    BuildingSceneLoader(engine::World& world, engine::GameObject& canvas)
        : _world(world)
        , _canvas(canvas)
    { }
    // Class names in the order they were requested, so tests can check both the order and that
    // nothing is asked for twice.
    std::vector<std::string> Asked;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    // Answers before it returns, so a scene is already built when the request ends. An unknown
    // class goes to onFailed if there is one.
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        Asked.push_back(viewModelClass);
        if (viewModelClass == "BingoScoreSheetViewModel")
            handler(BuildBingoScoreSheet(_world, _canvas));
        else if (viewModelClass == "BingoCelebratoryViewModel")
            handler(BuildBingoCelebration(_world, _canvas));
        else if (onFailed)
            onFailed();
    }

private:
    // Held by reference: the world and the canvas must outlive the loader.
    engine::World& _world;
    engine::GameObject& _canvas;
};

// A Bingo board's scenes: the sheet, then the celebration, each loaded once; the variant is ready only once the
// sheet has run OnLoaded. A key without a variant is ready at once.
TEST_F(BingoSheetTest, TheVariantLoadsTheSheetThenTheCelebrationAndIsReadyOnceTheSheetHasLoaded)
{
    OpenBingo(3);
    BuildingSceneLoader loader(World(), *Canvas);
    // The pointer is built on an empty owner, so the factory never deletes the loader, which lives
    // on this test's stack.
    CommonServiceFactory::Register<IViewModelSceneLoader>(
        std::shared_ptr<IViewModelSceneLoader>(std::shared_ptr<void>(), &loader));
    GameboardVariantScenes scenes;
    scenes.Add(BingoScenes::LoadSceneKey, BingoScenes::Variant());
    EXPECT_TRUE(scenes.AreScenesReady("LoadScene.Stars"));
    const auto key = Board->GameData()->LoadScene().value_or("");
    EXPECT_EQ(key, BingoScenes::LoadSceneKey);
    scenes.LoadScenes(key);
    EXPECT_EQ(loader.Asked, (std::vector<std::string> {"BingoScoreSheetViewModel", "BingoCelebratoryViewModel"}));
    EXPECT_FALSE(scenes.AreScenesReady(key)) << "the sheet has not loaded yet";
    StepFrames(1);
    auto* sheet = Canvas->GetComponentInChildren<BingoScoreSheetViewModel>(true);
    ASSERT_NE(sheet, nullptr);
    // Sends OnLoaded by name to the sheet. Up to this point the sheet exists but the variant must
    // not count as ready.
    engine::BroadcastMessage(sheet->GetGameObject(), "OnLoaded");
    EXPECT_TRUE(scenes.AreScenesReady(key));
    scenes.LoadScenes(key);
    EXPECT_EQ(loader.Asked.size(), 2U) << "loaded once";
    // Has to happen before the loader leaves scope, or the factory would keep a pointer to a dead
    // object.
    CommonServiceFactory::Unregister<IViewModelSceneLoader>();
}

// Sets up a 3x3 board with the top row and the first column scored, a sheet and a celebration. The
// celebration's timer is given straight to the sequencer, so no screen is needed, and the tally
// still starts at 0/8 because the tests raise the line events themselves.
class BingoSequencerTest : public BingoFixture {
protected:
    void SetUp() override
    {
        OpenBingo(3, {{1, 3}, {2, 6}, {3, 9}, {4, 4}, {7, 1}});
        ShowSheet();
        Celebration = &BuildBingoCelebration(World(), *Canvas);
        StepFrames(1);
        Timer = Celebration->GetGameObject().GetComponentInChildren<SequenceableActivateTimer>(true);
        Sequencer().SetBingoAnimationSequenceable(Timer);
        Ended.Add<AnimationEndedEvent>();
    }

    // Builds an event from line indices: 0 is the top row, 1 the middle row, 3 the first column
    // and 6 the diagonal from cell 1 to cell 9.
    BingoAchievedEvent Lines(std::vector<int> indices) const
    {
        const auto* layout = dynamic_cast<const BingoGameLayout*>(Board->GameLayout().get());
        const auto all = layout->GetAllPossibleBingoCombos();
        BingoAchievedEvent event;
        for (int index : indices)
            event.Bingos.emplace_back(all[index]);
        return event;
    }
    bool Flashing(int id) const { return Cell(id)->GetGameObject().Find("Flash")->ActiveSelf(); }
    // Counts end events by type, whatever animation they name.
    int SequencesEnded() const
    {
        return static_cast<int>(std::count(Ended.Names.begin(), Ended.Names.end(), "AnimationEndedEvent"));
    }

    BingoCelebratoryViewModel* Celebration = nullptr;
    SequenceableActivateTimer* Timer = nullptr;
    EventLog Ended;
};

// The three cells start at 0, 0.1 and 0.2 seconds, so the clock stops between those moments: after
// one frame only cell 1 flashes, 0.12 s later cell 2 has joined, and 0.1 s after that cell 3.
TEST_F(BingoSequencerTest, OneLineLightsUpCellByCellThenCelebratesFliesAStarAndCountsIt)
{
    DomainEvents::Raise(Lines({0}));
    EXPECT_TRUE(Sequencer().IsPlaying());
    EXPECT_EQ(ActionSequencer::Instance()->Count(ActionSequencer::ActionQueueType::GameboardMainQueue), 1);
    StepFrames(1);
    EXPECT_TRUE(Flashing(1));
    EXPECT_FALSE(Flashing(2));
    EXPECT_FALSE(Flashing(3));
    AdvanceTime(0.12);
    EXPECT_TRUE(Flashing(2));
    EXPECT_FALSE(Flashing(3));
    AdvanceTime(0.1);
    EXPECT_TRUE(Flashing(3));
    EXPECT_FALSE(Flashing(4)) << "a cell of no new line";
    AdvanceTime(0.5);
    EXPECT_TRUE(Timer->GetGameObject().ActiveSelf()) << "the celebration plays";
    EXPECT_TRUE(Sequencer().IsPlaying());
    AdvanceTime(BingoScenes::CelebrationSeconds);
    EXPECT_FALSE(Sequencer().IsPlaying()) << "input is free once the celebration is over";
    // The celebration is over, but the tally moves only in the last step, after the scroll and the
    // flying star.
    EXPECT_EQ(Sheet->TallyNumber(), "0/8");
    AdvanceTime(2.0);
    EXPECT_EQ(Sheet->TallyNumber(), "1/8");
    EXPECT_EQ(SequencesEnded(), 1);
    EXPECT_FALSE(Sequencer().IsSequencePlaying());
    StepFrames(1);
    EXPECT_EQ(Sequencer().StepComponentCount(), 0U);
    EXPECT_TRUE(Sequencer().GetGameObject().GetComponentsInChildren<ParallelSequenceable>(true).empty())
        << "the run's steps are gone";
    EXPECT_EQ(ActionSequencer::Instance()->Count(ActionSequencer::ActionQueueType::GameboardMainQueue), 0);
}

TEST_F(BingoSequencerTest, TwoLinesOfOneEventPlayTogetherAndASecondEventWaitsForTheFirst)
{
    std::vector<std::string> talliesAtEnd;
    GameboardEventRegistrations ends;
    ends.Listen<AnimationEndedEvent>([&](const AnimationEndedEvent& event) {
        if (event.AnimationName == BingoAnimationSequencer::AnimationName)
            talliesAtEnd.push_back(Sheet->TallyNumber());
    });
    // The top row (1, 2, 3) and the diagonal (1, 5, 9) share cell 1, so their second cells, 2 and
    // 5, show that both lines run side by side.
    DomainEvents::Raise(Lines({0, 6}));
    DomainEvents::Raise(Lines({3}));
    EXPECT_EQ(Sequencer().QueuedEventCount(), 1U);
    StepFrames(1);
    EXPECT_TRUE(Flashing(1)) << "cell 0 of both lines";
    AdvanceTime(0.12);
    EXPECT_TRUE(Flashing(2));
    EXPECT_TRUE(Flashing(5)) << "cell 1 of the diagonal";
    EXPECT_FALSE(Flashing(4)) << "the queued column waits";
    // Stops on the frame in which the first run ends, before the next one is taken from the queue.
    // That is why the direct play below brings the count to 2: the waiting column and the middle
    // row.
    while (talliesAtEnd.empty())
        StepFrames(1);
    EXPECT_EQ(talliesAtEnd, std::vector<std::string> {"2/8"}) << "two stars for two lines";
    Sequencer().PlayBingoAnimation(Lines({1}));
    EXPECT_EQ(Sequencer().QueuedEventCount(), 2U) << "a direct play during a sequence waits as well";
    AdvanceTime(12.0);
    EXPECT_EQ(talliesAtEnd, (std::vector<std::string> {"2/8", "3/8", "4/8"})) << "one after another, in order";
    EXPECT_EQ(SequencesEnded(), 3);
    EXPECT_EQ(Sequencer().QueuedEventCount(), 0U);
}

// The checks fall at 2.5, 4, 6.5, 9.8 and 15.8 seconds. The second run begins after 2.5 s, so the
// first run's time-out at 6 s falls into it and must be ignored, while its own six seconds are
// over by 9.8 s.
TEST_F(BingoSequencerTest, ALongCelebrationFreesInputAfterSixSecondsAndAnEarlierRunsTimeOutFreesNothing)
{
    auto& screen = World().CreateGameObject("Screen").AddComponent<DynamicGameboardViewModel>();
    screen.SetBingoAnimationSequencer(Sequencer());
    Announcements announced(screen);
    const auto queued
        = [] { return ActionSequencer::Instance()->Count(ActionSequencer::ActionQueueType::GameboardMainQueue); };
    DomainEvents::Raise(Lines({0}));
    DomainEvents::Raise(Lines({1}));
    EXPECT_TRUE(screen.ShouldBlockInput());
    AdvanceTime(2.5);
    EXPECT_FALSE(screen.ShouldBlockInput()) << "the first celebration is over";
    // The first celebration has already played, so the longer duration affects only the second
    // run.
    Timer->duration = 10; // the second run celebrates for 10 s
    AdvanceTime(1.5);
    EXPECT_EQ(SequencesEnded(), 1);
    EXPECT_TRUE(screen.ShouldBlockInput()) << "the second run blocks again";
    AdvanceTime(2.5);
    EXPECT_TRUE(screen.ShouldBlockInput()) << "6.5 s: the first run's time-out has passed and freed nothing";
    EXPECT_EQ(queued(), 1) << "the second run's wait";
    AdvanceTime(3.3);
    EXPECT_FALSE(screen.ShouldBlockInput()) << "six seconds into the second run";
    EXPECT_TRUE(Sequencer().IsSequencePlaying()) << "while its sequence goes on";
    EXPECT_EQ(queued(), 0) << "the board's queue stopped waiting after six seconds";
    // Blocked and freed once per run makes at least four announcements.
    EXPECT_GE(announced.Count("ShouldBlockInput"), 4);
    AdvanceTime(6.0);
    EXPECT_EQ(SequencesEnded(), 2);
    EXPECT_EQ(Sheet->TallyNumber(), "2/8");
}

// Takes away the top row's gutter, its middle cell and the first star view found, then plays
// exactly that line. The run must still reach its end.
TEST_F(BingoSequencerTest, MissingCellsGuttersAndStarsLeaveTheirPartOut)
{
    auto* sheet = Sheet;
    sheet->GetWorld().DestroyImmediate(sheet->GetGameObject().Find("Frame/Grid3x3/Gutters/Row0"));
    sheet->GetWorld().DestroyImmediate(&Cell(2)->GetGameObject());
    sheet->GetWorld().DestroyImmediate(
        &Sheet->GetGameObject().GetComponentsInChildren<BingoStarViewModel>(true).front()->GetGameObject());
    DomainEvents::Raise(Lines({0}));
    AdvanceTime(4.0);
    EXPECT_EQ(SequencesEnded(), 1);
    // The tally follows the number of lines in the event, not the number of stars that flew.
    EXPECT_EQ(Sheet->TallyNumber(), "1/8") << "the stars are still completed";
}

} // namespace
} // namespace ruvo::ui
