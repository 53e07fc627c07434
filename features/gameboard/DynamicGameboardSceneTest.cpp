/*
 * Checks the dynamic board's screen as it is built in code, in two ways. The first fixture draws
 * it in software and compares pictures, along with which layout is active for two-column, Bingo
 * and puzzle games. The second steps frames of 50 ms without drawing and follows the upper-bonus
 * and bonus-roll animations by reading the alpha of the glows. Both build the screen under a
 * canvas, step one frame and broadcast OnLoaded before a test opens a game on it. The tests then
 * raise domain events and look objects up by their path below the screen.
 */
#include "features/gameboard/DynamicGameboardScene.h"

#include "features/boards/puzzle/PuzzleTestSupport.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/BonusRollSequencer.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/presentation/TurnAnimationScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/model/SubmittedDazu.h"
#include "game/model/TurnData.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// The screen's scene drawn by the software back end on a 375 x 667 portrait screen (half the design), its bindings
// following the board handed to it.
class DynamicGameboardSceneTest : public GameboardScreenFixture {
protected:
    // The members declared below, among them the screen size and the UI system, are already
    // constructed when this body runs, so the canvas is built with both in place.
    DynamicGameboardSceneTest()
    {
        // An opaque black background gives the picture the same colour wherever the screen draws
        // nothing.
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildDynamicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded"); // as the scene's docking announces it
    }

    void Draw(const std::shared_ptr<ruvo::GameData>& game)
    {
        // The game is opened before the screen is shown, and the three frames give the bindings
        // time to follow it before a test looks at objects or reads the picture.
        Open(game, *Screen);
        Screen->Show(true, false, false, false);
        StepFrames(3);
    }

    void ExpectScreen(const std::string& name)
    {
        // The assertion ends only this helper, so a test goes on after a missing picture, with the
        // failure recorded.
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    engine::GameObject& Find(const std::string& name) const
    {
        auto* found = Screen->GetGameObject().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // The order of these members matters: the screen size comes first so that it applies when the
    // UI system is made, and the back end must exist before it is handed to that system.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    DynamicGameboardViewModel* Screen = nullptr;
};

TEST_F(DynamicGameboardSceneTest, ATwoColumnBoardShowsItsColumnsWithTheBackButtonAndMenu)
{
    auto game = HeadToHead(GameType::PvP);
    // The game gets the default two-column layout explicitly, so the picture depends on that
    // layout and not on what the helper chooses.
    game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
    Draw(game);
    EXPECT_TRUE(Find("Board/TwoColumnLayout").ActiveSelf());
    EXPECT_TRUE(Find("Board/TwoColumnLayout/Sheet").ActiveSelf());
    EXPECT_FALSE(Find("Board/TwoColumnLayout/PuzzleSheet").ActiveSelf());
    EXPECT_TRUE(Find("Header/Back").ActiveSelf());
    EXPECT_TRUE(Find("Header/Menu").ActiveSelf());
    ExpectScreen("DynamicGameboardTwoColumn");

    // The event is raised by hand, with no dice or tween involved. What is checked is that
    // something on the loaded screen answers it by starting the scoreboard spin.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    EXPECT_TRUE(Sequencer->HasEventOccurred("StartedScoreboardSpinAnimation")) << "its handlers came with the load";
}

// The grid is the Bingo sheet's own scene, docked beside the screen: the screen shows neither columns nor a grid.
TEST_F(DynamicGameboardSceneTest, ABingoBoardHidesTheColumnsForItsOwnSheet)
{
    Draw(BingoGame(5));
    EXPECT_FALSE(Find("Board/TwoColumnLayout").ActiveSelf());
    // This asks the screen's object directly, because the fixture's Find records a failure when
    // the path is missing, and here missing is the expected result.
    EXPECT_EQ(Screen->GetGameObject().Find("Board/BingoLayout"), nullptr);
    EXPECT_TRUE(Find("Header/Menu").ActiveSelf()) << "a game-mode board asks for the menu";
    ExpectScreen("DynamicGameboardBingo");
}

// A puzzle board's infos go to the puzzle cells, which are shown; the plain cells get none and are hidden. The next
// board of another kind turns that round.
TEST_F(DynamicGameboardSceneTest, APuzzleBoardsColumnsUseThePuzzleCells)
{
    Draw(testing_puzzle::PuzzleGame({testing_puzzle::Element(1, 2, "Multiplier")}));
    EXPECT_TRUE(Find("Board/TwoColumnLayout").ActiveSelf());
    EXPECT_FALSE(Find("Board/TwoColumnLayout/Sheet").ActiveSelf());
    EXPECT_TRUE(Find("Board/TwoColumnLayout/PuzzleSheet").ActiveSelf());
    // Cell names are column, then row, both from zero, so Cell0_1 is the second cell of the left
    // column, and its id is the text "2".
    auto* puzzleCell
        = Find("Board/TwoColumnLayout/PuzzleSheet/Cell0_1").GetComponent<PuzzleGameboardCategoryCellViewModel>();
    ASSERT_NE(puzzleCell, nullptr);
    ASSERT_NE(puzzleCell->CellInfo(), nullptr);
    EXPECT_EQ(puzzleCell->CellInfo()->GameCellId, std::optional<std::string>("2"));
    auto* plainCell = Find("Board/TwoColumnLayout/Sheet/Cell0_1").GetComponent<GameboardCategoryCellViewModel>();
    ASSERT_NE(plainCell, nullptr);
    EXPECT_EQ(plainCell->CellInfo(), nullptr);

    // The second game is drawn on the same screen. The cells are switched and not rebuilt, so the
    // two cell pointers taken above stay valid, and the checks below show that the puzzle cell's
    // info was taken away again.
    auto game = HeadToHead(GameType::PvP);
    game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
    Draw(game);
    EXPECT_TRUE(Find("Board/TwoColumnLayout/Sheet").ActiveSelf());
    EXPECT_FALSE(Find("Board/TwoColumnLayout/PuzzleSheet").ActiveSelf());
    EXPECT_NE(plainCell->CellInfo(), nullptr);
    EXPECT_EQ(puzzleCell->CellInfo(), nullptr);
}

// The same screen without drawing, for its animations' many frames (20 a second).
class DynamicGameboardAnimationTest : public GameboardScreenFixture {
protected:
    DynamicGameboardAnimationTest()
    {
        FrameInterval = std::chrono::milliseconds(50);
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildDynamicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
    }

    // Opens the default two-column game and keeps it in Game, so that a test can raise a data
    // update for the same game later. The returned board gives access to the players.
    std::shared_ptr<DynamicGameboard> DrawTwoColumns()
    {
        auto game = HeadToHead(GameType::PvP);
        game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
        Game = game;
        auto board = Open(game, *Screen);
        Screen->Show(true, false, false, false);
        StepFrames(3);
        return board;
    }

    engine::GameObject& Find(const std::string& name) const
    {
        auto* found = Screen->GetGameObject().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // A missing glow returns -1, which fails the checks for "above 0" as well as those for "equal
    // to 0", so a wrong path cannot pass as an unlit one.
    float GlowOf(const std::string& path)
    {
        auto* glow = Find(path).GetComponent<GlowAlpha>();
        EXPECT_NE(glow, nullptr) << path;
        return glow ? glow->Alpha() : -1;
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    DynamicGameboardViewModel* Screen = nullptr;
    std::shared_ptr<ruvo::GameData> Game;
};

// Follows one increase that stays below the bonus, first by the list of steps the sequencer puts
// together and then by the lights over time.
TEST_F(DynamicGameboardAnimationTest, TheUpperBonusAnimationLightsTheLeftColumnDownToItsBonusBoxAndRebindsIt)
{
    auto board = DrawTwoColumns();
    auto* sequencer = Find("Board/TwoColumnLayout").GetComponent<SectionBonusSequencerDynamic>();
    ASSERT_NE(sequencer, nullptr);
    const auto& cells = sequencer->GameCellSequencers();
    std::vector<int> ids;
    for (const auto& cell : cells)
        ids.push_back(cell->CellId());
    // The six upper cells carry the ids 1 to 6, and the bonus box is told apart by -1.
    ASSERT_EQ(ids, (std::vector<int> {1, 2, 3, 4, 5, 6, -1})) << "the left column in row order, the bonus box last";
    auto* box = dynamic_cast<GameCellSectionBonusSequencer*>(cells.back().Get());
    ASSERT_NE(box, nullptr);
    const auto lightOf = [&](std::size_t row) {
        return GlowOf("Board/TwoColumnLayout/Sheet/Cell0_" + std::to_string(row) + "/Content/SectionLight");
    };

    // The turn about to be sent, scored in Ones: the box holds its old values.
    board->DevicePlayer()->LastRoll = std::make_shared<SubmittedDazu>(
        1, TwoColumnGameLayout::GetDefaultLayout(), 3, std::vector<std::int32_t> {1, 1, 1, 2, 4});
    // This update comes before the increase because it makes the box let go of its bindings.
    // Otherwise the box could show the new total before the animation has filled it.
    DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::PreTurnSubmitted));
    EXPECT_FALSE(box->PropertiesBound());

    // The numbers match the turn above: three ones score 3, so the total goes from 2 to 5, far
    // short of the 63 that earn the bonus.
    BonusSectionIncreaseEvent increase;
    increase.Index = 0;
    increase.InitialPoints = 2;
    increase.FinalPoints = 5;
    increase.PointsForBonus = 63;
    DomainEvents::Raise(increase);
    ASSERT_TRUE(sequencer->IsAnimating());
    auto* serial = Find("Board/TwoColumnLayout/SectionBonusSteps/Serial").GetComponent<SequenceableSerialSequence>();
    // The scored cell is at index 0, so rows 1 to 5 take part. That makes 13 steps: five cells
    // light, the box fills, the fill and text step runs, five cells go out and the box empties.
    std::vector<Sequenceable*> expected;
    for (std::size_t row = 1; row <= 5; ++row)
        expected.push_back(dynamic_cast<GameCellSectionBonusSequencer&>(*cells[row]).CellAnimStartSequenceable.Get());
    expected.push_back(box->BonusFillSequencable.Get());
    expected.push_back(Find("Board/TwoColumnLayout/SectionBonusSteps/FillAndText").GetComponent<Sequenceable>());
    for (std::size_t row = 1; row <= 5; ++row)
        expected.push_back(dynamic_cast<GameCellSectionBonusSequencer&>(*cells[row]).CellAnimEndSequenceable.Get());
    expected.push_back(box->BonusEmptySequencable.Get());
    std::vector<Sequenceable*> steps;
    for (const auto& step : serial->Sequenceables)
        steps.push_back(step.Get());
    EXPECT_EQ(steps, expected);
    // Two null pointers would compare equal above, so this rules out a step that is missing on
    // both sides.
    EXPECT_TRUE(std::find(expected.begin(), expected.end(), nullptr) == expected.end()) << "every step is in the scene";

    // At 0.15 s for each cell, only the first has begun after 0.1 s.
    AdvanceTime(0.1);
    EXPECT_GT(lightOf(1), 0) << "Twos lights first";
    EXPECT_EQ(lightOf(2), 0) << "one cell after another";
    EXPECT_EQ(lightOf(0), 0) << "the scored cell itself stays out";
    // The total is now 0.7 s. The fifth cell, Sixes in row 5, has its turn from 0.6 s to 0.75 s,
    // so it is lit at this moment.
    AdvanceTime(0.6);
    EXPECT_GT(lightOf(5), 0);
    AdvanceTime(5);
    EXPECT_FALSE(sequencer->IsAnimating());
    EXPECT_TRUE(box->PropertiesBound()) << "the box shows its bound values again";
    // Seven rows are read, the six cells and the bonus box below them.
    for (std::size_t row = 0; row < 7; ++row)
        EXPECT_EQ(lightOf(row), 0) << "every light went out again, row " << row;
}

// Covers the other outcome, an increase that ends exactly on the points needed: 57 rises to 63 of
// 63.
TEST_F(DynamicGameboardAnimationTest, ReachingTheBonusFlashesTheBoxAndShowsTheMessageUntilTheAnimationEnds)
{
    DrawTwoColumns();
    presentationtest::Journal<BonusSectionAchievedEvent> achieved;
    auto& message = Find("Board/TwoColumnLayout/SectionBonusSteps/BonusAchievedMessage");
    EXPECT_FALSE(message.ActiveSelf());
    BonusSectionIncreaseEvent increase;
    // Index 3 is Fours, so only the two rows below it, 4 and 5, are left to light.
    increase.Index = 3;
    increase.InitialPoints = 57;
    increase.FinalPoints = 63;
    increase.PointsForBonus = 63;
    DomainEvents::Raise(increase);
    // No frame has passed since the increase, so the achievement is announced during that call and
    // not at the end of the animation.
    EXPECT_EQ(achieved.Events.size(), 1u);
    // Fives and Sixes light (0.15 s each), the box flashes (0.6 s), the wait (0.3 s), then the message.
    AdvanceTime(0.05);
    EXPECT_GT(GlowOf("Board/TwoColumnLayout/Sheet/Cell0_4/Content/SectionLight"), 0);
    bool shown = false;
    // The steps before the message add up to 0.3 + 0.6 + 0.3 = 1.2 s, about 24 frames of 50 ms.
    // The limit of 180 frames, 9 s, only keeps the loop from running forever if the message never
    // shows.
    for (int frame = 0; frame < 180 && !shown; ++frame) {
        StepFrames(1);
        shown = message.ActiveSelf();
    }
    EXPECT_TRUE(shown);
    AdvanceTime(5);
    EXPECT_FALSE(message.ActiveSelf()) << "the message goes with the end of the animation";
    EXPECT_FALSE(Find("Board/TwoColumnLayout").GetComponent<SectionBonusSequencerDynamic>()->IsAnimating());
}

// Checks the order of the show: the free dice twinkle in turn, then explode together, and only
// then does the roll itself go out.
TEST_F(DynamicGameboardAnimationTest, ABonusRollTwinklesAndExplodesTheFreeDiceOverTheTrayBeforeTheyRoll)
{
    DrawTwoColumns();
    auto* show = Find("Trays/BonusRollShow").GetComponent<BonusRollSequencer>();
    ASSERT_NE(show, nullptr);
    // The journal is set up before the roll is announced, so it would also catch a roll event sent
    // too early.
    presentationtest::Journal<DazuRollManyEvent> many;
    const auto glowOf = [&](int slot, const char* name) {
        return GlowOf("Trays/DevicePlayerDazuTray/Dice/Slot" + std::to_string(slot) + "/" + name);
    };
    // A bonus roll comes after the turn's rolls: the dice and the bonus-roll button are up.
    Find("Trays/DevicePlayerDazuTray/Dice").SetActive(true);
    Find("Trays/PlayButton/RollSide/BonusRoll").SetActive(true);
    auto roll = FixedRoll({1, 2, 3, 4, 5});
    // With dice 1 and 3 held, slots 0, 2 and 4 are free, and only those may glow.
    roll->Ruvo[1]->isHeld = true;
    roll->Ruvo[3]->isHeld = true;
    DomainEvents::Raise(PostPreDevicePlayerRollEvent(TurnData({roll}, true), false, false));
    ASSERT_TRUE(show->IsAnimating());
    StepFrames(2);
    EXPECT_GT(GlowOf("Trays/PlayButton/RollSide/BonusRoll/Click"), 0) << "the button's click plays alongside";
    EXPECT_GT(glowOf(0, "Twinkle"), 0);
    EXPECT_EQ(glowOf(2, "Twinkle"), 0) << "the dice twinkle one after another";
    EXPECT_EQ(glowOf(1, "Twinkle"), 0) << "a held die does not";

    bool exploding = false;
    // The loop stops at the first frame in which slot 0 explodes, so the test does not depend on
    // the exact length of the twinkling.
    for (int frame = 0; frame < 180 && !exploding; ++frame) {
        StepFrames(1);
        exploding = glowOf(0, "Explosion") > 0;
    }
    ASSERT_TRUE(exploding);
    StepFrames(2); // the composite starts its steps a frame apart
    EXPECT_GT(glowOf(0, "Explosion"), 0);
    EXPECT_GT(glowOf(2, "Explosion"), 0) << "the free dice explode together";
    EXPECT_GT(glowOf(4, "Explosion"), 0);
    EXPECT_EQ(glowOf(1, "Explosion"), 0);
    EXPECT_EQ(glowOf(3, "Explosion"), 0);
    EXPECT_TRUE(many.Events.empty()) << "the roll comes after the show";

    // Three more seconds let the show finish. Exactly one roll event must have gone out by then,
    // and the bindings the show had taken over must be back.
    AdvanceTime(3);
    EXPECT_FALSE(show->IsAnimating());
    EXPECT_EQ(many.Events.size(), 1u);
    EXPECT_TRUE(show->PropertiesBound());
}

} // namespace
} // namespace ruvo::ui
