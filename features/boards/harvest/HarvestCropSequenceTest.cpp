#include "features/boards/harvest/HarvestCropSequence.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "testing/EngineFixture.h"
#include "ui/widgets/ActionSequencer.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_gameboard;
using Sequencer = HarvestSectionBonusSequencerDynamic;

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

class HarvestCropSequenceTest : public ruvo::testing::EngineFixture {
protected:
    HarvestCropSequenceTest()
    {
        FrameInterval = std::chrono::milliseconds(125);
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        Actions = &World().CreateGameObject("Singletons").AddComponent<ActionSequencer>();
        Game = HarvestGame();
        Data = std::make_shared<HarvestGameData>(Game);
        Board = std::make_shared<DynamicGameboard>(
            Data, std::make_shared<DefaultRulesService>(), nullptr, std::make_shared<LocalRollService>(), true);
        auto& sheetObject = World().CreateGameObject("HarvestScoreSheet");
        SheetVm = &sheetObject.AddComponent<HarvestScoreSheetViewModel>();
        SheetVm->SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(Board->ScoreSheet()));
        Crops = &sheetObject.AddComponent<Sequencer>();
        Crops->WateringCanSeconds = 0.25;
        Crops->CropGrowSeconds = 0.25;
        Crops->CropFallSeconds = 0.25;
        Crops->CelebrationSeconds = 0.5;
        for (const auto& item : Board->ScoreSheet()->ScoreSheetItems()) {
            auto& object = World().CreateGameObject("Cell");
            object.SetParent(&sheetObject);
            auto& cell = object.AddComponent<HarvestCategoryCellViewModel>();
            cell.SetData(engine::Value::Boxed(std::dynamic_pointer_cast<GameboardCategoryCellInfo>(item)));
            object.AddComponent<HarvestGameCellSectionBonusSequencer>();
            Cells.push_back(&cell);
        }
        StepFrames(1);
        // The board comes in: its cells show and register with the board's sequencer.
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
        StepFrames(1);
        Crops->HandleWillTransitionIn();
        StepFrames(1);
        Actions->PerformActionWhenActionQueued(
            "Probe", ActionSequencer::ActionQueueType::GameboardMainQueue,
            [this] {
                Queued = true;
                return true;
            },
            Sequencer::WaitForHarvestCropsAnimation);
    }
    ~HarvestCropSequenceTest() override
    {
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        CommonServiceFactory::Unregister<ActionSequencer>();
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
    }
    void Score(int cellId, int points)
    {
        for (auto& cell : *Game->Player->State->Gameboard) {
            if (cell.GameCellId == cellId) {
                cell.Points = points;
            }
        }
    }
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
    // "WaitForHarvestCropsAnimation" has been queued: the end-of-game overlay goes behind it.
    bool WaitQueued() const { return Queued; }
    bool Queued = false;

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    ActionSequencer* Actions = nullptr;
    std::shared_ptr<GameDtoV2> Game;
    std::shared_ptr<HarvestGameData> Data;
    std::shared_ptr<DynamicGameboard> Board;
    HarvestScoreSheetViewModel* SheetVm = nullptr;
    Sequencer* Crops = nullptr;
    std::vector<HarvestCategoryCellViewModel*> Cells;
};

TEST(HarvestCropSequence, CropsByIncrement)
{
    for (auto [increment, crops] : {std::pair {10, 1}, {11, 3}, {21, 3}, {22, 5}}) {
        EXPECT_EQ(Sequencer::GetCropAmount(increment), crops) << increment;
    }
}

TEST_F(HarvestCropSequenceTest, AHarvestGrowsTheCropFillsTheBasketAndCelebratesOncePerChunk)
{
    // The three score cells and the basket; the fillers do not take part.
    ASSERT_EQ(Crops->GameCellSequencers().size(), 4U);
    ASSERT_TRUE(Basket().BonusCellInfo());
    EXPECT_EQ(Basket().DevicePlayerBonus(), "0/20");

    Score(1, 12);
    Crops->StartSequence(1, 12);
    StepFrames(1);
    EXPECT_FALSE(Cell(0).ShowCropBackground());
    StepFrames(8);
    EXPECT_TRUE(Cell(0).ShowCropBackground());
    EXPECT_EQ(Crops->LastFallingCropCount(), 3);
    EXPECT_EQ(Basket().DevicePlayerBonus(), "12/20");
    EXPECT_FALSE(Basket().BonusCellInfo()->BonusSectionReached);
    EXPECT_EQ(Crops->PlayingSequenceCount(), 0);

    // This harvest reaches the threshold: the basket celebrates on top, then shows its tick.
    Score(2, 8);
    Crops->StartSequence(2, 8);
    StepFrames(7);
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellExecuteLayerOrder);
    StepFrames(6);
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);
    EXPECT_TRUE(Basket().ShouldShowBonusCompleteTick());
    EXPECT_EQ(Basket().DevicePlayerBonus(), "20/20");
    // A later harvest in the chunk does not celebrate again.
    Crops->StartSequence(2, 1);
    StepFrames(7);
    EXPECT_EQ(Basket().BonusCellSortingLayer(), HarvestCategoryCellViewModel::BonusCellIdleLayerOrder);

    // A chunk without a basket grows its crop without falling crops.
    Score(3, 30);
    Crops->StartSequence(3, 30);
    StepFrames(8);
    EXPECT_TRUE(Cell(3).ShowCropBackground());
    EXPECT_EQ(Crops->LastFallingCropCount(), 0);
}

TEST_F(HarvestCropSequenceTest, TheEndOfGameOverlayWaitsForTheLastHarvest)
{
    Score(1, 12);
    GameOverOn(1);
    StepFrames(3);
    EXPECT_FALSE(WaitQueued());
    Crops->StartSequence(1, 12);
    StepFrames(12);
    EXPECT_TRUE(Actions->HasEventOccurred(Sequencer::EoGActionSequencerTrigger));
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
    // The player leaves the board mid-harvest: nothing more grows and the harvest event never comes.
    DomainEvents::Raise(OnGameboardSegueOutBeginEvent(nullptr));
    StepFrames(10);
    EXPECT_FALSE(Cell(0).ShowCropBackground());
    EXPECT_FALSE(Actions->HasEventOccurred(Sequencer::EoGActionSequencerTrigger));
    EXPECT_FALSE(WaitQueued());
    StepFrames(8);
    EXPECT_TRUE(WaitQueued());
}

} // namespace
} // namespace ruvo::ui
