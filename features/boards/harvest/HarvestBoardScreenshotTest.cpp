/*
 * Builds a harvest board's view tree from a hand-made game, checks what its view models answer and
 * compares two rendered screens with stored images. MidGame describes the game with the help of
 * Chunk, and OpenMidGame turns it into a DynamicGameboard, hands its score sheet to the built
 * board and takes the cells through their transition in. The tests then find cells by path,
 * "Columns/Cell<x>_<y>", so they depend on the chunk sizes in MidGame. A service that the cells
 * read during the transition has to be registered before OpenMidGame is called.
 */
#include "features/boards/harvest/HarvestBoardScene.h"

#include "core/live_events/GameEventResponse.h"
#include "features/boards/harvest/HarvestCategoryCellViewModel.h"
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/scenes/SceneParts.h"
#include "game/boards/HarvestBoard.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Cells keep the order of the given pairs, which decides their rows on the board. The bonus is 15
// for whichever threshold is passed, and the bonus tip test expects that number in its text.
std::shared_ptr<HarvestColumnDto> Chunk(std::vector<std::pair<int, RollCategory>> cells, int threshold)
{
    auto chunk = std::make_shared<HarvestColumnDto>();
    chunk->GameCells.emplace();
    for (auto [id, category] : cells) {
        auto cell = std::make_shared<GameCellDto>();
        cell->GameCellId = id;
        cell->Category = category;
        // 1 is the multiplier of a plain cell; MidGame raises it to 2 on the single cell that is
        // to carry the fertilizer.
        cell->Multiplier = 1.0F;
        chunk->GameCells->push_back(cell);
    }
    chunk->Bonus = std::make_shared<ColumnBonusDto>();
    chunk->Bonus->BonusScoreThreshold = threshold;
    chunk->Bonus->BonusPoints = 15;
    chunk->Crop = std::make_shared<HarvestCropDto>();
    return chunk;
}

// A harvest board mid-game on a 375 x 667 portrait screen: a chunk complete with its tick, one half filled, a
// fertilized empty cell with its badge, and the fertilizer button on offer.
class HarvestBoardScreenshotTest : public GameboardScreenFixture {
protected:
    HarvestBoardScreenshotTest()
    {
        // The types go into a shared registry, and this constructor runs for each test, so
        // registering them again must do no harm; the view models' Register methods return early
        // when their type is already there.
        RegisterHarvestBoardTypes(engine::TypeRegistry::Shared());
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "HarvestCanvas", 0);
    }

    std::shared_ptr<GameDtoV2> MidGame()
    {
        auto game = std::make_shared<GameDtoV2>();
        game->GameId = "harvest-look";
        game->Status = PvEGameStatus::Playing;
        game->GameLayout = std::make_shared<GameLayoutDto>();
        game->GameLayout->HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
        using R = RollCategory;
        // In column 0, cells 1 to 3 take rows 0 to 2 and their basket row 3, then cells 4 and 5
        // take rows 4 and 5 and the second basket row 6. The tests' paths Cell0_3 and Cell0_6 come
        // from this count, so adding a cell here moves them.
        game->GameLayout->HarvestLayout->LeftColumns = std::vector {
            Chunk({{1, R::Ones}, {2, R::Twos}, {3, R::Threes}}, 12), Chunk({{4, R::Fours}, {5, R::Fives}}, 20)};
        game->GameLayout->HarvestLayout->RightColumns
            = std::vector {Chunk({{6, R::ThreeOfAKind}, {7, R::FullHouse}, {8, R::Chance}, {9, R::Sixes}}, 60)};
        (*(*game->GameLayout->HarvestLayout->RightColumns)[0]->GameCells)[1]->Multiplier = 2.0F;
        game->Player = std::make_shared<GamePlayerDto>();
        game->Player->State = std::make_shared<ClientGameStateDto>();
        // The first chunk adds up to 3 + 4 + 6 = 13 against its threshold of 12, while the second
        // has 8 of 20. A score of -1 is a cell still empty, among them cell 7, the one with the
        // multiplier of 2.
        game->Player->State->Gameboard = std::vector<GameCellStateDto> {
            {1, 3}, {2, 4}, {3, 6}, {4, 8}, {5, -1}, {6, 24}, {7, -1, false, true}, {8, -1}, {9, -1}};
        game->Opponent = std::make_shared<GamePlayerBaseDto>();
        game->Opponent->State = std::make_shared<ClientGameStateDto>();
        game->Opponent->State->Gameboard = std::vector<GameCellStateDto> {{1, 2}, {6, 18}};
        game->Player->HarvestStatus = std::make_shared<HarvestStatusDto>();
        game->Player->HarvestStatus->FertilizerCostCommodityKey = "BonusRoll";
        game->Player->HarvestStatus->FertilizerCostQuantity = 0;
        game->Player->HarvestStatus->CanUseFertilizer = true;
        return game;
    }

    // The mid-game board on screen, its cells shown and their baskets counted.
    HarvestScoreSheetViewModel& OpenMidGame()
    {
        auto& sheet = BuildHarvestBoard(World(), Canvas->GetGameObject());
        StepFrames(1);
        auto game = MidGame();
        auto eventData = std::make_shared<GameEventData>();
        eventData->EventId = "e1";
        eventData->EventType = GameEventType::VictoryRush;
        eventData->GameEventResponse = std::make_shared<GameEventResponse>();
        eventData->GameEventResponse->Game = game;
        Board = std::make_shared<DynamicGameboard>(std::make_shared<HarvestGameData>(game),
            std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
            std::make_shared<LocalRollService>(), true, eventData);
        Service->Board = Board;
        // The sheet gets a plain pointer to the score sheet of the board, so the fixture holds the
        // board in a member instead of a local that would end with this method.
        sheet.SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(Board->ScoreSheet()));
        sheet.Init();
        StepFrames(1);
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
        StepFrames(1);
        // The test calls the cells' transition hook itself, and it asks for inactive children as
        // well so that hidden cells are prepared too.
        for (auto* cell : sheet.GetGameObject().GetComponentsInChildren<HarvestCategoryCellViewModel>(true)) {
            cell->OnParentWillTransitionIn();
            // RefreshProperties leaves BasketImage out, so the baskets get their picture and count
            // announced through this call.
            cell->SyncDevicePlayerBonusBinding();
        }
        StepFrames(2);
        return sheet;
    }

    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        // Stops before the image is dereferenced. An ASSERT leaves only this method, so the
        // calling test carries on after it.
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_HARVEST_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_HARVEST_TESTDATA) + "/" + name + ".png", name);
    }

    // Members are built in this order: the UI system takes the backend, so Backend has to stand
    // before Ui, and all of them exist before the constructor's body adds the canvas.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    uikit::Canvas* Canvas = nullptr;
    std::shared_ptr<DynamicGameboard> Board;
};

TEST_F(HarvestBoardScreenshotTest, ABoardMidGameShowsCropsBasketsAndTheFertilizer)
{
    auto& sheet = OpenMidGame();
    // Row 3 of column 0 is the basket below the first three cells, whose scores give the 13 of
    // "13/12".
    auto* first = sheet.GetGameObject().Find("Columns/Cell0_3");
    ASSERT_NE(first, nullptr);
    auto* basket = first->GetComponent<HarvestCategoryCellViewModel>();
    EXPECT_EQ(basket->DevicePlayerBonus(), "13/12");
    EXPECT_TRUE(basket->ShouldShowBonusCompleteTick());
    auto* fertilized = sheet.GetGameObject().Find("Columns/Cell1_1")->GetComponent<HarvestCategoryCellViewModel>();
    // The cell is empty, so its badge can come only from the IsFertilizerUsed branch of
    // SetUpMultiplierBadge; an empty cell without that flag would play the bag instead.
    EXPECT_TRUE(fertilized->ShouldShowMultiplierBase());
    EXPECT_TRUE(sheet.IsFertilizeButton());
    ExpectScreen("HarvestBoardMidGame");
}

// Stands in for the intro: it starts in transition and stays so until the test changes the flag,
// and it plays nothing.
class PregameStub final : public IPregameAnimationService {
public:
    bool IsTransitioning() const override { return Transitioning; }
    void SetIsTransitioning(bool transitioning) override { Transitioning = transitioning; }
    void RunTransitionAnimation(PregameTransition) override { }
    bool ShouldShowPregameAnim(const ruvo::GameData&, bool) const override { return true; }
    bool Transitioning = true;
};

// A board that comes in during the intro shows the fertilized cell's badge only once the intro has played; that
// cell's score tip carries the fertilizer line, a plain cell's does not.
TEST_F(HarvestBoardScreenshotTest, TheBadgeWaitsForTheIntroAndTheTipOfAFertilizedCellNamesTheFertilizer)
{
    auto pregame = std::make_shared<PregameStub>();
    // Registered before the board opens because a cell asks about the intro once, in
    // OnParentWillTransitionIn, and remembers the answer.
    CommonServiceFactory::Register<IPregameAnimationService>(pregame);
    auto& tip = World().CreateGameObject("ScoreTip").AddComponent<GameboardSubmitToolViewModel>();
    auto& sheet = OpenMidGame();
    auto* fertilized = sheet.GetGameObject().Find("Columns/Cell1_1")->GetComponent<HarvestCategoryCellViewModel>();
    EXPECT_FALSE(fertilized->ShouldShowMultiplierBase()) << "the intro is still playing";
    pregame->Transitioning = false;
    // Changing the flag tells the cells nothing; this event is what makes a waiting cell set up
    // its badge.
    DomainEvents::Raise(PregameAnimationCompletedEvent(true, Board));
    EXPECT_TRUE(fertilized->ShouldShowMultiplierBase());

    fertilized->TryShowScoreTip();
    EXPECT_TRUE(tip.HasFertilizerDescription());
    // The same tip object is used for both cells, so this also checks that the fertilizer line of
    // the previous cell goes away.
    sheet.GetGameObject().Find("Columns/Cell0_0")->GetComponent<HarvestCategoryCellViewModel>()->TryShowScoreTip();
    EXPECT_FALSE(tip.HasFertilizerDescription());
    // The service registry outlives the test, so the stub is taken out again. The checks above are
    // EXPECTs, which let the test run on to this line even when one fails.
    CommonServiceFactory::Unregister<IPregameAnimationService>();
}

// The second chunk's basket was tapped: its tip opens over the board with the chunk's threshold and bonus.
TEST_F(HarvestBoardScreenshotTest, ABasketsTipSaysWhatItsChunkNeeds)
{
    auto& sheet = OpenMidGame();
    auto* basket = sheet.GetGameObject().Find("Columns/Cell0_6");
    ASSERT_NE(basket, nullptr);
    // ShowTips only raises an event with the basket's section index; the matching tip opens itself
    // on receiving it.
    basket->GetComponent<HarvestCategoryCellViewModel>()->ShowTips();
    StepFrames(2);
    auto* tip = sheet.GetGameObject().Find("Tips/BonusTip0_6/Bubble");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->ActiveInHierarchy());
    EXPECT_EQ(
        tip->Find("Description")->GetComponent<uikit::Text>()->GetText(), "Score 20 here to earn 15 bonus points");
    // The first chunk's tip must stay closed, which shows that tips ignore a section index other
    // than their own.
    EXPECT_FALSE(sheet.GetGameObject().Find("Tips/BonusTip0_3/Bubble")->ActiveInHierarchy());
    ExpectScreen("HarvestBoardBonusTip");
}

} // namespace
} // namespace ruvo::ui
