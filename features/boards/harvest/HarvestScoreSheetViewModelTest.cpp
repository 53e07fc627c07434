/*
 * Drives the harvest score sheet's view model through a real board, with scripted HTTP answers in
 * place of a server. Open builds a game with a chosen fertilizer price and gives its score sheet
 * to a new view model; the tests then press the button, raise domain events as a tapped cell or a
 * turn would, and call Settle so that the answer comes in. Results are read from the button state,
 * the inventory, the requests sent and the log of raised events. The inventory has to be set with
 * Hold before the button is pressed, because the press compares it with the price.
 */
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"

#include "core/economy/Inventory.h"
#include "core/games/HarvestFertilizerRequest.h"
#include "features/boards/harvest/HarvestBoardScene.h"
#include "features/events/EventNeedsInventoryEvent.h"
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/modes/GameModesTestSupport.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using namespace gamemodestest;
using State = HarvestFertilizeState;

// The event type and the id "e1" are the ones Open puts into its event data. Answers are scripted
// and sent requests are looked up by this text, so the two places have to change together.
constexpr const char* FertilizeRoute = "game-events/VictoryRush/e1/game/harvest/fertilize";

// Builds the opened game as well as the games in the server's answers. Only cell 1 takes
// firstMultiplier, cell 2 stays at 1, so an answer made with 2.0F differs from the opened game in
// that one cell.
std::shared_ptr<GameDtoV2> HarvestGame(int costQuantity, const std::string& costKey, float firstMultiplier = 1.0F)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "harvest-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = std::make_shared<GameLayoutDto>();
    game->GameLayout->HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
    auto chunk = std::make_shared<HarvestColumnDto>();
    // The list is optional and has no value yet; emplace creates the empty vector that the
    // push_back calls below go into.
    chunk->GameCells.emplace();
    for (int id : {1, 2}) {
        auto cell = std::make_shared<GameCellDto>();
        cell->GameCellId = id;
        cell->Category = RollCategory::Chance;
        cell->Multiplier = id == 1 ? firstMultiplier : 1.0F;
        chunk->GameCells->push_back(cell);
    }
    chunk->Crop = std::make_shared<HarvestCropDto>();
    game->GameLayout->HarvestLayout->LeftColumns = std::vector {chunk};
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    // One state entry for each layout cell, under the same ids 1 and 2.
    game->Player->State->Gameboard = std::vector<GameCellStateDto> {{1, -1}, {2, -1}};
    game->Player->HarvestStatus = std::make_shared<HarvestStatusDto>();
    game->Player->HarvestStatus->FertilizerCostCommodityKey = costKey;
    game->Player->HarvestStatus->FertilizerCostQuantity = costQuantity;
    // With this set, the button is offered as soon as the sheet has its data. A test that needs an
    // answer without another fertilizer clears it on that answer's game.
    game->Player->HarvestStatus->CanUseFertilizer = true;
    return game;
}

class HarvestScoreSheetViewModelTest : public GameModesFixture {
protected:
    void SetUp() override
    {
        GameModesFixture::SetUp();
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        // Has finds an event only if its type is listened to here. A check that some other event
        // was not raised would pass without proving anything.
        Events
            .Listen<FertilizeStateChangedEvent, FertilizerRequestEndedEvent, EventNeedsInventoryEvent, GameOverEvent>();
    }
    // The sheet goes before the board: the view model was handed a raw pointer to a score sheet
    // that Board owns. The step lets the destruction go through before Board is reset. A test that
    // destroyed the sheet itself leaves an empty handle, and the first part is skipped.
    void TearDown() override
    {
        if (auto* object = _sheetObject.Get()) {
            World().Destroy(object);
        }
        Step(1);
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        GameModesFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }
    // Opens the board of a game with that fertilizer price and hands the sheet to a new view model.
    HarvestScoreSheetViewModel& Open(int costQuantity, const std::string& costKey)
    {
        auto game = HarvestGame(costQuantity, costKey);
        auto eventData = std::make_shared<GameEventData>();
        eventData->EventId = "e1";
        eventData->EventType = GameEventType::VictoryRush;
        eventData->GameEventResponse = std::make_shared<GameEventResponse>();
        eventData->GameEventResponse->Game = game;
        // The game data and the event response share one game object, so both sides start from the
        // same status and cells.
        Data = std::make_shared<HarvestGameData>(game);
        Board = std::make_unique<DynamicGameboard>(Data, std::make_shared<DefaultRulesService>(), nullptr,
            std::make_shared<LocalRollService>(), true, eventData);
        auto& object = World().CreateGameObject("HarvestScoreSheet");
        // Only the newest sheet is tracked, and the assignment above has already deleted the
        // previous board. A test that opens a second board therefore calls DestroySheet first, or
        // the old view model would outlive the score sheet it points to.
        _sheetObject = engine::Handle<engine::GameObject>(&object);
        auto& vm = object.AddComponent<HarvestScoreSheetViewModel>();
        vm.SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(Board->ScoreSheet()));
        return vm;
    }
    // Replaces the whole inventory with one holding just this key, so amounts from an earlier call
    // are gone.
    static void Hold(const char* key, int quantity)
    {
        auto inventory = std::make_shared<Inventory>();
        inventory->Create(key)->Quantity = quantity;
        CommonServiceFactory::GetService<InventoryService>().SetInventory(inventory);
    }
    bool Has(const std::string& name) const
    {
        return std::find(Events.Names.begin(), Events.Names.end(), name) != Events.Names.end();
    }
    // References returned by Open for this sheet dangle after this call.
    void DestroySheet()
    {
        World().Destroy(_sheetObject.Get());
        Step(1);
    }

    std::shared_ptr<testing_gameboard::FakePresenter> Presenter = std::make_shared<testing_gameboard::FakePresenter>();
    testing_gameboard::EventLog Events;
    std::shared_ptr<HarvestGameData> Data;
    std::unique_ptr<DynamicGameboard> Board;

private:
    engine::Handle<engine::GameObject> _sheetObject;
};

// With a price of 0 the selection starts without a payment, and a second tap during the request is
// dropped, not queued.
TEST_F(HarvestScoreSheetViewModelTest, AFreeFertilizerSendsOneRequestAndTakesNothing)
{
    Hold("Gems", 10);
    auto& vm = Open(0, "Gems");
    EXPECT_EQ(vm.FertilizeCommodityCost(), "Free");
    EXPECT_TRUE(vm.IsFertilizeCostFree());
    // Two cells on the left, levelled by three fillers on the right (one row per chunk counts).
    EXPECT_EQ(vm.ColumnLayoutCellCount(), 5);
    // No turn event was needed: handing over the sheet already puts up the offer.
    ASSERT_EQ(vm.FertilizeCurrentState(), State::Fertilize);
    vm.OnClickFertilizeButton();
    ASSERT_EQ(vm.FertilizeCurrentState(), State::Cancel);

    Http->On(FertilizeRoute, EventReply(HarvestGame(0, "Gems", 2.0F), GameEventType::VictoryRush));
    DomainEvents::Raise(ApplyFertilizerEvent {1});
    // Raised while the request for cell 1 is still unanswered. The single request checked below
    // carries cell 1, which shows that this tap neither replaced the first nor waited behind it.
    DomainEvents::Raise(ApplyFertilizerEvent {2});
    EXPECT_TRUE(vm.IsFertilizerBeingApplied());
    Settle();
    auto sent = SentTo(FertilizeRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(BodyOf<HarvestFertilizerRequest>(*sent[0]).GameCellId, 1);
    EXPECT_FALSE(vm.IsFertilizerBeingApplied());
    // The answer's game still allows a fertilizer, so the button is hidden by the success itself
    // and not by the new status.
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);
    EXPECT_EQ(Owned("Gems"), 10);
    EXPECT_TRUE(Has("FertilizerRequestEndedEvent"));
}

// The first half presses the button with different holdings and sends no request; the second half
// goes through to a successful answer and looks at the charge.
TEST_F(HarvestScoreSheetViewModelTest, ThePriceIsCheckedBeforeTheSelectionAndTakenAfterSuccess)
{
    struct Case {
        const char* Key;
        int Held;
        State After;
        std::vector<std::string> Stores;
        bool NeedsInventory;
    };
    // The price is 5 in each case. Holding 3 BonusRoll leaves 5 - 3 = 2 missing, the number that
    // opens the store's entry. Holding 3 Gems is just as short but opens no store, and exactly 5
    // Gems is enough to start selecting.
    const Case cases[] = {
        {"BonusRoll", 3, State::Fertilize, {"2|BonusRoll|use a Fertilizer|BonusRollStore"}, true},
        {"Gems", 3, State::Fertilize, {}, false},
        {"Gems", 5, State::Cancel, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + std::to_string(c.Held));
        // The presenter and the event log live for the whole test, so what one case recorded would
        // otherwise count for the next.
        Presenter->Stores.clear();
        Events.Names.clear();
        Hold(c.Key, c.Held);
        auto& vm = Open(5, c.Key);
        EXPECT_EQ(vm.FertilizeCommodityCost(), "5");
        vm.OnClickFertilizeButton();
        EXPECT_EQ(vm.FertilizeCurrentState(), c.After);
        EXPECT_EQ(Presenter->Stores, c.Stores);
        EXPECT_EQ(Has("EventNeedsInventoryEvent"), c.NeedsInventory);
        // Even in the case that starts the selection the amount is unchanged: pressing the button
        // checks the price but takes nothing.
        EXPECT_EQ(Owned(c.Key), c.Held);
        DestroySheet();
    }

    Hold("Gems", 7);
    auto& vm = Open(5, "Gems");
    vm.OnClickFertilizeButton();
    Http->On(FertilizeRoute, EventReply(HarvestGame(5, "Gems", 2.0F), GameEventType::VictoryRush));
    DomainEvents::Raise(ApplyFertilizerEvent {2});
    Settle();
    // 7 held less the price of 5 leaves 2, taken once the answer has succeeded.
    EXPECT_EQ(Owned("Gems"), 2);
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);
}

// After a refusal the player can tap another cell at once, without pressing the button again.
TEST_F(HarvestScoreSheetViewModelTest, ARefusedFertilizerKeepsTheSelectionOpen)
{
    Hold("Gems", 10);
    auto& vm = Open(5, "Gems");
    vm.OnClickFertilizeButton();
    Http->On(FertilizeRoute, gamestest::RefusedReply(-13031));
    DomainEvents::Raise(ApplyFertilizerEvent {1});
    Settle();
    // Cancel is the state shown while selecting, so the selection is still open; the cleared flag
    // below is what lets the next tap send a request.
    EXPECT_EQ(vm.FertilizeCurrentState(), State::Cancel);
    EXPECT_FALSE(vm.IsFertilizerBeingApplied());
    EXPECT_EQ(Owned("Gems"), 10);
    // The player picks again, and this time the server agrees.
    Http->Set(FertilizeRoute, EventReply(HarvestGame(5, "Gems", 2.0F), GameEventType::VictoryRush));
    DomainEvents::Raise(ApplyFertilizerEvent {2});
    Settle();
    // The refused request and the accepted one both went out, but only the second was paid for: 10
    // - 5 = 5.
    EXPECT_EQ(SentTo(FertilizeRoute).size(), 2U);
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);
    EXPECT_EQ(Owned("Gems"), 5);
}

TEST_F(HarvestScoreSheetViewModelTest, AnEndedEventWarnsFirstAndEndsTheGameWhenDismissed)
{
    Hold("Gems", 10);
    auto& vm = Open(5, "Gems");
    vm.OnClickFertilizeButton();
    auto next = HarvestGame(5, "Gems", 2.0F);
    // The opened game allowed a fertilizer, so finding false in the view model's status later
    // proves that it was taken from this answer.
    next->Player->HarvestStatus->CanUseFertilizer = false;
    Http->On(FertilizeRoute, EventReply(next, GameEventType::VictoryRush, true));
    DomainEvents::Raise(ApplyFertilizerEvent {1});
    Settle();
    ASSERT_EQ(Alerts->Shown.size(), 1U);
    // The alert is up but the end of the game waits for its dismissal, while the payment and the
    // status do not.
    EXPECT_FALSE(Has("GameOverEvent"));
    // Inventory, status and button follow at once.
    EXPECT_EQ(Owned("Gems"), 5);
    ASSERT_TRUE(vm.Status());
    EXPECT_FALSE(vm.Status()->CanUseFertilizer);
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);
    Alerts->DismissAll();
    EXPECT_TRUE(Has("GameOverEvent"));
}

// Destroys the sheet during its request, then checks that the late answer does nothing and that a
// new sheet can send its own.
TEST_F(HarvestScoreSheetViewModelTest, AGoneSheetLeavesNoRequestFlagBehind)
{
    Hold("Gems", 10);
    auto& first = Open(0, "Gems");
    first.OnClickFertilizeButton();
    ScriptedHttp::Answer late = EventReply(HarvestGame(0, "Gems", 2.0F), GameEventType::VictoryRush);
    // Five frames outlast the single step of DestroySheet, so the answer arrives when the view
    // model is already gone.
    late.DelayFrames = 5;
    Http->On(FertilizeRoute, late);
    DomainEvents::Raise(ApplyFertilizerEvent {1});
    DestroySheet();
    Settle();
    EXPECT_FALSE(Has("FertilizerRequestEndedEvent"));

    // The next board's sheet fertilizes as usual.
    auto& next = Open(0, "Gems");
    next.OnClickFertilizeButton();
    Http->Set(FertilizeRoute, EventReply(HarvestGame(0, "Gems", 2.0F), GameEventType::VictoryRush));
    DomainEvents::Raise(ApplyFertilizerEvent {2});
    Settle();
    // One request from each sheet. Had the first one's in-flight flag carried over, the second tap
    // would have been dropped and the count would be 1.
    EXPECT_EQ(SentTo(FertilizeRoute).size(), 2U);
    EXPECT_EQ(next.FertilizeCurrentState(), State::NotShowed);
}

// Follows the button through a first roll, a new opponent turn and a cancel. The offer returns
// only when both the turn update and the last die's arrival have come.
TEST_F(HarvestScoreSheetViewModelTest, TheButtonFollowsTheTurn)
{
    Hold("Gems", 10);
    auto& vm = Open(0, "Gems");
    vm.OnClickFertilizeButton();
    ASSERT_EQ(vm.FertilizeCurrentState(), State::Cancel);
    // The first roll of a turn hides the button, even while selecting.
    DomainEvents::Raise(DazuRollFirstEvent {});
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);

    // A new opponent turn brings it back once the device player's last die has reached the sheet.
    GameDataUpdateEvent update(Data, GameDataUpdateContext::NewOpponentTurn);
    DomainEvents::Raise(update);
    Step(2);
    // The steps give the deferred turn handling time to run, so the button is still hidden because
    // the die is missing and not because too little time has passed.
    EXPECT_EQ(vm.FertilizeCurrentState(), State::NotShowed);
    PlayerDieMovedtoScoreboardEvent die;
    // Index 4 stands for the last die, the one the offer waits for.
    die.DieIndex = 4;
    DomainEvents::Raise(die);
    Step(2);
    EXPECT_EQ(vm.FertilizeCurrentState(), State::Fertilize);
    // The arrival is used up when the offer appears, so that it can't release the button early on
    // a later turn.
    EXPECT_FALSE(vm.PlayerDieMovedtoScoreboardArrived());

    // The same status again announces nothing; cancelling returns to the offer.
    auto status = vm.Status();
    vm.SetStatus(status);
    vm.OnClickFertilizeButton();
    vm.OnClickFertilizeCancelButton();
    EXPECT_EQ(vm.FertilizeCurrentState(), State::Fertilize);
}

// A scene loader that makes the sheet's view model when it is asked for (its scene is the board's).
class SheetSceneLoader final : public IViewModelSceneLoader {
public:
    // Keeps a reference only, so the object has to outlive the loader.
    explicit SheetSceneLoader(engine::GameObject& object)
        : _object(object)
    { }
    int Asked = 0;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        ++Asked;
        // Any other class name is answered as a failure, so a variant asking for the wrong view
        // model would leave no sheet registered.
        if (viewModelClass != "HarvestScoreSheetViewModel") {
            onFailed();
            return;
        }
        // The handler runs inside the request, which is why the test can look for the sheet
        // straight after LoadScenes without stepping frames.
        handler(_object.AddComponent<HarvestScoreSheetViewModel>());
    }

private:
    engine::GameObject& _object;
};

// The Harvest board's scene is ready once its sheet view model has registered itself; a board then hands the sheet
// its score sheet.
TEST_F(HarvestScoreSheetViewModelTest, TheVariantIsReadyOnceTheSheetRegisteredAndHandsItTheBoardsSheet)
{
    Open(0, "Gems");
    auto& object = World().CreateGameObject("LoadedHarvestBoard");
    SheetSceneLoader loader(object);
    // The pointer has an empty owner and deletes nothing, because the loader lives on the stack.
    // It has to be unregistered before the test returns, or the locator would keep a dangling
    // pointer.
    CommonServiceFactory::Register<IViewModelSceneLoader>(
        std::shared_ptr<IViewModelSceneLoader>(std::shared_ptr<void>(), &loader));
    // The view model of Open registered itself: take it out, as before the board's scene loads.
    CommonServiceFactory::Unregister<HarvestScoreSheetViewModel>();
    GameboardVariantScenes scenes;
    scenes.Add(HarvestLoadSceneKey, HarvestBoardVariant());
    const auto key = Data->LoadScene().value_or("");
    EXPECT_FALSE(scenes.AreScenesReady(key));
    scenes.LoadScenes(key);
    EXPECT_EQ(loader.Asked, 1);
    auto* sheet = CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet, object.GetComponent<HarvestScoreSheetViewModel>());
    EXPECT_TRUE(scenes.AreScenesReady(key));
    // Being ready takes only the registration; the score sheet is still missing until
    // InitializeScoreSheetViewModel hands it over.
    EXPECT_EQ(sheet->HarvestSheet(), nullptr);
    scenes.InitializeScoreSheetViewModel(*Board);
    EXPECT_EQ(sheet->HarvestSheet(), Board->ScoreSheet());
    CommonServiceFactory::Unregister<IViewModelSceneLoader>();
    // TearDown tracks only the object made by Open, so this one is destroyed here, while the board
    // whose sheet it points to still exists.
    World().Destroy(&object);
}

} // namespace
} // namespace ruvo::ui
