#include "features/boards/harvest/HarvestCropSequence.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestBoardScene.h"
#include "features/boards/harvest/HarvestBonusTipViewModel.h"
#include "features/boards/harvest/HarvestCellAnimationHandler.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Canvas.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/widgets/ActionSequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ruvo::ui {
namespace {

using namespace testing_gameboard;
using HarvestSequencer = HarvestSectionBonusSequencerDynamic;

// Left: cells 1 and 2 with a basket at 20 points; cell 3 alone, without a basket.
std::shared_ptr<GameDtoV2> HarvestGame()
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "harvest-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = std::make_shared<GameLayoutDto>();
    game->GameLayout->HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
    auto chunk = [](std::vector<int> ids, bool bonus) {
        auto c = std::make_shared<HarvestColumnDto>();
        c->GameCells.emplace();
        for (int id : ids) {
            auto cell = std::make_shared<GameCellDto>();
            cell->GameCellId = id;
            cell->Category = RollCategory::Chance;
            cell->Multiplier = 1.0F;
            c->GameCells->push_back(cell);
        }
        if (bonus) {
            c->Bonus = std::make_shared<ColumnBonusDto>();
            c->Bonus->BonusScoreThreshold = 20;
            c->Bonus->BonusPoints = 10;
        }
        c->Crop = std::make_shared<HarvestCropDto>();
        return c;
    };
    game->GameLayout->HarvestLayout->LeftColumns = std::vector {chunk({1, 2}, true), chunk({3}, false)};
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard = std::vector<GameCellStateDto> {{1, -1}, {2, -1}, {3, -1}};
    return game;
}

// The harvest board's scene with its cells, pools and steps, on a canvas; 8 frames a second.
class HarvestCropSequenceTest : public testing_screen::GameboardScreenFixture {
protected:
    HarvestCropSequenceTest()
    {
        FrameInterval = std::chrono::milliseconds(125);
        RegisterHarvestBoardTypes(engine::TypeRegistry::Shared());
        CommonServiceFactory::Register<IRandom>(Random);
        Actions = Sequencer;
        auto& canvas = scenes::AddScreenCanvas(World(), "HarvestCanvas", 0);
        SheetVm = &BuildHarvestBoard(World(), canvas.GetGameObject());
        Crops = SheetVm->GetGameObject().GetComponent<HarvestSequencer>();
        StepFrames(1);
        Game = HarvestGame();
        Data = std::make_shared<HarvestGameData>(Game);
        Board = std::make_shared<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true);
        Service->Board = Board;
        SheetVm->SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(Board->ScoreSheet()));
        SheetVm->Init();
        StepFrames(1);
        // The board comes in: its cells show and register with the board's sequencer.
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
        StepFrames(1);
        Crops->HandleWillTransitionIn();
        StepFrames(1);
        for (const char* name : {"Cell0_0", "Cell0_1", "Cell0_2", "Cell0_3"}) {
            auto* object = SheetVm->GetGameObject().Find(std::string("Columns/") + name);
            Cells.push_back(object ? object->GetComponent<HarvestCategoryCellViewModel>() : nullptr);
        }
        Actions->PerformActionWhenActionQueued(
            "Probe", ActionSequencer::ActionQueueType::GameboardMainQueue,
            [this] {
                Queued = true;
                return true;
            },
            HarvestSequencer::WaitForHarvestCropsAnimation);
    }
    ~HarvestCropSequenceTest() override
    {
        CommonServiceFactory::Unregister<IRandom>();
        Board.reset();
    }
    void Score(int cellId, int points)
    {
        for (auto& cell : *Game->Player->State->Gameboard) {
            if (cell.GameCellId == cellId) {
                cell.Points = points;
            }
        }
    }
    // Rows 0 and 1 score into the basket of row 2; row 3 is the chunk without one.
    HarvestCategoryCellViewModel& Basket() { return *Cells.at(2); }
    HarvestCategoryCellViewModel& Cell(int index) { return *Cells.at(static_cast<std::size_t>(index)); }
    void GameOverOn(int cellId)
    {
        PlayedTurnEvent played;
        played.GameId = "harvest-1";
        played.CellId = cellId;
        played.GameModeGameOver = true;
        DomainEvents::Raise(played);
    }
    // Steps frames until the condition holds (true) or the frames run out (false).
    bool StepUntil(const std::function<bool()>& condition, int frames = 40)
    {
        for (int i = 0; i < frames && !condition(); ++i) {
            StepFrames(1);
        }
        return condition();
    }
    // "WaitForHarvestCropsAnimation" has been queued: the end-of-game overlay goes behind it.
    bool WaitQueued() const { return Queued; }
    bool Queued = false;

    std::shared_ptr<SeededRandom> Random = std::make_shared<SeededRandom>();
    ActionSequencer* Actions = nullptr;
    std::shared_ptr<GameDtoV2> Game;
    std::shared_ptr<HarvestGameData> Data;
    std::shared_ptr<DynamicGameboard> Board;
    HarvestScoreSheetViewModel* SheetVm = nullptr;
    HarvestSequencer* Crops = nullptr;
    std::vector<HarvestCategoryCellViewModel*> Cells;
};

TEST(HarvestCropSequence, CropsByIncrement)
{
    for (auto [increment, crops] : {std::pair {10, 1}, {11, 3}, {21, 3}, {22, 5}}) {
        EXPECT_EQ(HarvestSequencer::GetCropAmount(increment), crops) << increment;
    }
}

// A harvest plays its steps in order: the can comes in (from the pool, under the cell) and tips, the crop grows, the
// crops fall from the pool and only then does the basket count; the pooled objects go back once the harvest ends.
TEST_F(HarvestCropSequenceTest, AHarvestGrowsTheCropThenCropsFallAndTheBasketCountsThem)
{
    // The three score cells and the basket; the fillers do not take part.
    ASSERT_EQ(Crops->GameCellSequencers().size(), 4U);
    ASSERT_TRUE(Basket().BonusCellInfo());
    EXPECT_EQ(Basket().DevicePlayerBonus(), "0/20");

    Score(1, 12);
    Crops->StartSequence(1, 12);
    auto* cellObject = &Cell(0).GetGameObject();
    ASSERT_NE(cellObject->Find("WateringCan"), nullptr) << "the can comes from its pool, under the cell";
    EXPECT_EQ(Crops->LastFallingCropCount(), 3);
    auto fallingCrops = [cellObject] {
        int crops = 0;
        for (auto* child : cellObject->Children()) {
            crops += child->Name() == "FallingCrop" && child->ActiveSelf() ? 1 : 0;
        }
        return crops;
    };
    EXPECT_EQ(fallingCrops(), 3);
    StepFrames(1);
    EXPECT_FALSE(Cell(0).ShowCropBackground()) << "the can has not tipped yet";
    ASSERT_TRUE(StepUntil([&] { return Cell(0).ShowCropBackground(); }));
    EXPECT_EQ(Basket().DevicePlayerBonus(), "0/20") << "the crops have not fallen yet";
    ASSERT_TRUE(StepUntil([&] { return Basket().DevicePlayerBonus() == "12/20"; }));
    EXPECT_FALSE(Basket().BonusCellInfo()->BonusSectionReached);
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_EQ(fallingCrops(), 0) << "the crops went back to their pool";
    EXPECT_EQ(cellObject->Find("WateringCan"), nullptr) << "and so did the can";
    EXPECT_EQ(SceneObjectInstancePool::GetPool("FallingCrop", nullptr, true, true).FreeCount(), 3U);
}

// A harvest that reaches the threshold darkens the screen with the basket above it, then marks the chunk reached
// and shows the tick; a later harvest of the chunk does not celebrate again.
TEST_F(HarvestCropSequenceTest, AHarvestThatReachesTheThresholdCelebratesOncePerChunk)
{
    Score(1, 12);
    Crops->StartSequence(1, 12);
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    Score(2, 8);
    Crops->StartSequence(2, 8);
    auto* darkened = SheetVm->GetGameObject().Find("FadeOffBlackScreen");
    ASSERT_NE(darkened, nullptr);
    ASSERT_TRUE(StepUntil([&] { return darkened->ActiveSelf(); }));
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellExecuteLayerOrder);
    EXPECT_EQ(Basket().DevicePlayerBonus(), "20/20");
    auto* basketCanvas = Basket().GetGameObject().Find("BonusCell")->GetComponent<uikit::Canvas>();
    ASSERT_NE(basketCanvas, nullptr);
    EXPECT_TRUE(basketCanvas->OverrideSorting);
    EXPECT_GT(basketCanvas->SortingOrder, darkened->GetComponent<uikit::Canvas>()->SortingOrder);
    EXPECT_FALSE(Basket().ShouldShowBonusCompleteTick());
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_FALSE(darkened->ActiveSelf());
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);
    EXPECT_FALSE(basketCanvas->OverrideSorting);
    EXPECT_TRUE(Basket().ShouldShowBonusCompleteTick());

    Crops->StartSequence(2, 1);
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);
    EXPECT_FALSE(darkened->ActiveSelf());
}

// A chunk without a basket grows its crop without falling crops; a board without crop templates still counts a
// harvest's points into the basket.
TEST_F(HarvestCropSequenceTest, WithoutABasketOrCropsTheCropStillGrowsAndThePointsStillCount)
{
    Score(3, 30);
    Crops->StartSequence(3, 30);
    EXPECT_EQ(Crops->LastFallingCropCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_TRUE(Cell(3).ShowCropBackground());

    ruvo::testing::ConsoleCapture console;
    Crops->Pools.erase(std::remove_if(Crops->Pools.begin(), Crops->Pools.end(),
                           [](const auto& pool) { return pool.Id == HarvestSequencer::PoolId::FallingCrop; }),
        Crops->Pools.end());
    Score(1, 5);
    Crops->StartSequence(1, 5);
    EXPECT_EQ(Crops->LastFallingCropCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_EQ(Basket().DevicePlayerBonus(), "5/20");
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "Crop pool object is null"), 1U);
}

TEST_F(HarvestCropSequenceTest, TheEndOfGameOverlayWaitsForTheLastHarvest)
{
    Score(1, 12);
    GameOverOn(1);
    StepFrames(3);
    EXPECT_FALSE(WaitQueued());
    Crops->StartSequence(1, 12);
    StepFrames(3);
    EXPECT_FALSE(Actions->HasEventOccurred(HarvestSequencer::EoGActionSequencerTrigger));
    ASSERT_TRUE(StepUntil([&] { return Crops->PlayingSequenceCount() == 0; }));
    EXPECT_TRUE(Actions->HasEventOccurred(HarvestSequencer::EoGActionSequencerTrigger));
    StepFrames(1);
    EXPECT_TRUE(WaitQueued());
}

TEST_F(HarvestCropSequenceTest, AZeroPointLastTurnQueuesTheWaitAtOnce)
{
    Score(1, 0);
    GameOverOn(1);
    EXPECT_TRUE(WaitQueued());
}

TEST_F(HarvestCropSequenceTest, ASkippedLastHarvestStillLetsTheOverlayFollowAfterTheTimeOut)
{
    Crops->HarvestTimeoutSeconds = 2.0;
    Score(1, 12);
    GameOverOn(1);
    Crops->StartSequence(1, 12);
    StepFrames(1);
    // The player leaves the board mid-harvest: nothing more grows, the harvest event never comes and the pools go.
    DomainEvents::Raise(OnGameboardSegueOutBeginEvent(nullptr));
    EXPECT_EQ(Crops->PlayingSequenceCount(), 0);
    EXPECT_EQ(Cell(0).GetGameObject().Find("WateringCan"), nullptr);
    StepFrames(10);
    EXPECT_FALSE(Cell(0).ShowCropBackground());
    EXPECT_EQ(World().Find("FallingCropPoolRoot"), nullptr);
    EXPECT_FALSE(Actions->HasEventOccurred(HarvestSequencer::EoGActionSequencerTrigger));
    EXPECT_FALSE(WaitQueued());
    StepFrames(8);
    EXPECT_TRUE(WaitQueued());
}

// The animation events of a cell's visual, called by name as an animation calls them, reach the cell above; a
// handler placed where no cell is above it says so once and does nothing.
TEST_F(HarvestCropSequenceTest, TheCellsAnimationEventsReachTheCellAbove)
{
    auto* visual = Cell(0).GetGameObject().Find("ScoreCell");
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->GetComponent<HarvestCellAnimationHandler>(), nullptr);
    EXPECT_EQ(engine::SendMessage(*visual, "OnShowFertilizeBag", engine::Value(std::int32_t {1})), 1U);
    EXPECT_TRUE(Cell(0).ShouldShowFertilizeBag());
    engine::SendMessage(*visual, "OnShowFertilizeBag", engine::Value(std::int32_t {0}));
    EXPECT_FALSE(Cell(0).ShouldShowFertilizeBag());
    engine::SendMessage(*visual, "OnShowMultiplierBase", engine::Value(std::int32_t {2}));
    EXPECT_TRUE(Cell(0).ShouldShowMultiplierBase());
    engine::SendMessage(*visual, "OnFertilizeSelectedCellAnimationEnd");
    EXPECT_FALSE(Cell(0).WaitUntilCellAnimationEndsToFertilize());

    ruvo::testing::ConsoleCapture console;
    auto& stray = World().CreateGameObject("Stray").AddComponent<HarvestCellAnimationHandler>();
    StepFrames(1);
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Error, "on the wrong place"), 1U);
    stray.OnShowFertilizeBag(1);
    stray.OnFertilizeSelectedCellAnimationEnd();
    EXPECT_EQ(stray.Cell(), nullptr);
}

// A chunk's tip opens only for its own section, tells the scene where it sits, says the chunk's numbers, closes on a
// tap and when the board is about to be left.
TEST_F(HarvestCropSequenceTest, AChunksTipOpensForItsOwnSectionOnly)
{
    auto* tipObject = SheetVm->GetGameObject().Find("Tips/BonusTip0_2");
    ASSERT_NE(tipObject, nullptr);
    auto* tip = tipObject->GetComponent<HarvestBonusTipViewModel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->BonusSectionIndex, Basket().SectionIndex());
    std::vector<std::string> triggers;
    struct Listener final : IViewModelListener {
        std::vector<std::string>* Names;
        void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
        void OnRaiseTrigger(const std::string& name, const engine::Value& value) override
        {
            Names->push_back(name + (value.TryGet<engine::Vector2>() ? " at a point" : ""));
        }
        void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
    };
    auto listener = std::make_shared<Listener>();
    listener->Names = &triggers;
    tip->AddListener(*listener);

    DomainEvents::Raise(OpenUpperBonusTipEvent(false, Basket().SectionIndex() + 1));
    EXPECT_FALSE(tip->ShowUpperBonusTip());
    Basket().ShowTips();
    EXPECT_TRUE(tip->ShowUpperBonusTip());
    EXPECT_EQ(triggers, std::vector<std::string> {"MessagePosition at a point"});
    EXPECT_EQ(tip->UpperScoreNeededForBonus(), 20);
    EXPECT_EQ(tip->UpperScoreBonus(), 10);
    EXPECT_EQ(tip->HarvestBonusTipDescription(), "Score 20 here to earn 10 bonus points");
    tip->OnTap();
    EXPECT_FALSE(tip->ShowUpperBonusTip());
    Basket().ShowTips();
    tip->OnParentWillTransitionOut();
    EXPECT_FALSE(tip->ShowUpperBonusTip());
    tip->RemoveListener(*listener);
}

} // namespace
} // namespace ruvo::ui
