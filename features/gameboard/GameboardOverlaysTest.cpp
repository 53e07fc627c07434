/*
 * Exercises the overlays that sit around a game board: the corner colours of a survivor board, the
 * end-of-game prompt with its store button, the bonus tips, and the gutter lines. The tests put a
 * board into the fixture's service or push one on the stack, raise domain events or change shared
 * records, then read the view models' getters. Two helpers stand in for collaborators: one service
 * that returns a given screen, and one listener that writes down raised triggers.
 */
#include "core/games/GameLayoutDto.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/GameboardTipOverlayViewModel.h"
#include "features/gameboard/GutterStructure.h"
#include "features/gameboard/OverlayGameboardViewModel.h"
#include "features/survivor/SurvivorEvents.h"
#include "features/survivor/TimedJackpotGameData.h"
#include "game/boards/BingoBoard.h"
#include "game/boards/StarsBoard.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/InventoryService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// The gameboard service with a screen to show over.
class ScreenService final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return Screen; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
    // Not owned: it points at a view model that lives in the test world.
    IGameboardScreen* Screen = nullptr;
};

// Records the triggers a view model raises.
class TriggerRecorder final : public IViewModelListener {
public:
    // Keeps a reference to the caller's list, so that list must outlive the recorder and stay at
    // the same address.
    explicit TriggerRecorder(std::vector<std::string>& triggers)
        : _triggers(triggers)
    { }
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& bindingTag, const engine::Value&) override
    {
        _triggers.push_back(bindingTag);
    }
    void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }

private:
    std::vector<std::string>& _triggers;
};

class GameboardOverlaysTest : public GameboardScreenFixture {
protected:
    // The registry is shared, and the constructor runs ahead of every test body, so the types are
    // known before a test builds its objects.
    GameboardOverlaysTest() { RegisterGameboardExtrasTypes(engine::TypeRegistry::Shared()); }

    engine::GameObject& Object(const char* name)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        return object;
    }
    // Replaces the fixture's board and raises no event here, so an expectation that follows shows
    // that a getter looks at the current board again.
    void Current(std::shared_ptr<ruvo::GameData> game)
    {
        Service->Board = std::make_shared<DynamicGameboard>(std::move(game), std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
    }
    // Just the id is filled in, since these tests tell players apart by it alone.
    static std::shared_ptr<SurvivorPlayerDto> Player(std::int32_t id)
    {
        auto player = std::make_shared<SurvivorPlayerDto>();
        player->PlayerId = id;
        return player;
    }
};

TEST_F(GameboardOverlaysTest, TheCurrentUsersRoundResultColoursASurvivorBoardsCorner)
{
    auto& overlay = Object("OverlayGameboard").AddComponent<OverlayGameboardViewModel>();
    StepFrames(1);
    overlay.OnLoaded();
    // The overlay is found under its own type, while a lookup of the board screen's type still
    // comes back empty.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<OverlayGameboardViewModel>(), &overlay);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<DynamicGameboardViewModel>(), nullptr)
        << "the overlay does not take the board screen's place";

    // A bingo game wrapped in survivor data. The assertion below stops the test early, because the
    // later colour checks mean nothing on another kind of board.
    auto survivor = std::make_shared<TimedJackpotGameData>(BingoGame(3)->Game(), true);
    Current(survivor);
    ASSERT_TRUE(overlay.IsSurvivor());
    // The opponent's success comes first, while the state is still untouched, so a handler that
    // ignored the player id would show up here.
    DomainEvents::Raise(SurvivorSucceedOpponentEvent {Player(OpponentUserId)});
    EXPECT_FALSE(overlay.ShowFailOrSuccessImages()) << "another player's round changes nothing";
    EXPECT_EQ(overlay.TopLeftBackgroundColor(), overlay._colorTopLeftBackgroundDefault);

    // The same event with the device user's id now switches the corner to the win colour and shows
    // the success image.
    DomainEvents::Raise(SurvivorSucceedOpponentEvent {Player(DeviceUserId)});
    EXPECT_TRUE(overlay.ShowFailOrSuccessImages());
    EXPECT_TRUE(overlay.ShowSuccessImage());
    EXPECT_EQ(overlay.TopLeftBackgroundColor(), overlay._colorTopLeftBackgroundWin);

    // Raised on top of the earlier success, so it also proves that a later result replaces the one
    // before it.
    DomainEvents::Raise(SurvivorBuybackOpponentEvent {Player(DeviceUserId)});
    EXPECT_FALSE(overlay.ShowSuccessImage()) << "a buyback counts as a failed round";
    EXPECT_EQ(overlay.TopLeftBackgroundColor(), overlay._colorTopLeftBackgroundLoss);

    // The loss recorded above is not cleared by an event. The getters have to fall back to the
    // defaults because the current board is plain bingo.
    Current(BingoGame(3));
    EXPECT_EQ(overlay.TopLeftBackgroundColor(), overlay._colorTopLeftBackgroundDefault) << "not a survivor board";
    EXPECT_FALSE(overlay.ShowFailOrSuccessImages());
    EXPECT_TRUE(overlay.SurvivorCells().empty());
}

TEST_F(GameboardOverlaysTest, TheEndGamePromptOffersTheStoreOnlyWhileThePlayerCannotPayForMore)
{
    // The balance is held in memory only.
    OrvantaServices::IsFilePersistenceEnabled = false;
    auto service = std::make_shared<InventoryService>(engine::Handle<engine::Component>(), true);
    CommonServiceFactory::Register<InventoryService>(service);
    // Hands the service a fresh inventory holding a single key, so own("Stars.Turns", 3) brings no
    // solitaire currency along.
    auto own = [&service](const std::string& key, int quantity) {
        auto inventory = std::make_shared<ruvo::Inventory>();
        inventory->Create(key)->Quantity = quantity;
        service->SetInventory(inventory);
    };
    auto& prompt = BuildGameModeEndGamePrompt(World(), Object("Prompts"));
    // The test keeps its own pointer to this record, which lets it change the draw count later
    // while the prompt is open. The numbers: one free draw, then 2 units for a paid one.
    auto draw = std::make_shared<SolitaireDrawStatusDto>();
    draw->CostCommodityKey = "Solitaire.Draw";
    draw->CostQuantity = 2;
    draw->FreeDrawsCount = 1;
    auto stars = std::make_shared<StarsStatusDto>();
    stars->OutOfTurnsCostCommodityKey = "Stars.Turns";
    stars->OutOfTurnsCostQuantity = 3;
    auto solitaire = std::make_shared<SolitaireGameModeEndGamePromptDto>(
        "event-1", GameEventType::FamilyGames, draw, "Out of turns", "", "", nullptr, nullptr);
    auto starsPrompt = std::make_shared<StarsGameModeEndGamePromptDto>(
        "event-2", GameEventType::FamilyGames, stars, "Out of turns", "", "More spins", nullptr, nullptr);

    // The rules, through the record the prompt holds (shown over a board in the navigation stack).
    auto& board = Object("Board").AddComponent<DynamicGameboardViewModel>();
    auto screens = std::make_shared<ScreenService>();
    screens->Screen = &board;
    CommonServiceFactory::Register<IGameboardService>(screens);
    // The board the service reports is also on the stack before Show is called, and the frames run
    // before the prompt opens.
    Stack->PushWithoutTransition(&board, false);
    StepFrames(2);
    prompt.Show(solitaire);
    ASSERT_TRUE(prompt.GetGameObject().ActiveSelf());
    EXPECT_TRUE(prompt.IsSolitaire());
    EXPECT_FALSE(prompt.ShowGetMore()) << "one free draw left: never the store, even with no draw currency";
    // Changed in place without another Show, so the getter must work from the live record: no free
    // draws and nothing owned against a cost of 2 offers the store.
    draw->FreeDrawsCount = 0;
    EXPECT_TRUE(prompt.ShowGetMore());
    // Exactly the cost, 2 against 2, to pin down that the comparison accepts equality.
    own("Solitaire.Draw", 2);
    EXPECT_FALSE(prompt.ShowGetMore()) << "enough for a paid draw";

    prompt.Show(starsPrompt);
    EXPECT_TRUE(prompt.IsSolitaire()) << "a second Show while open keeps the first record";
    // Show keeps the open record, so the stars prompt can take over after a dismissal.
    prompt.Dismiss();
    prompt.Show(starsPrompt);
    own("Stars.Turns", 3);
    EXPECT_FALSE(prompt.ShowGetMore()) << "enough out-of-turns currency hides the store";
    std::vector<bool> announced;
    // A value that is not a bool is recorded as false, which makes the comparison below fail
    // instead of passing unnoticed.
    auto listener = MakePropertyChangedListener([&announced](bool, const engine::Value& value) {
        announced.push_back(value.TryGet<bool>() && *value.TryGet<bool>());
    });
    // Attached after the quantity was set to 3, so the list holds just what follows. Dropping to
    // 1, below the cost of 3, must give exactly one announcement, and it must be true.
    prompt.AddOnPropertyChangedListener(listener, "ShowGetMore");
    own("Stars.Turns", 1);
    EXPECT_EQ(announced, std::vector<bool> {true}) << "spending it shows the button again without reopening";
    CommonServiceFactory::Unregister<InventoryService>();
    // The flag is static and outlives this test, so it is put back for the tests that run after it
    // in the same process.
    OrvantaServices::IsFilePersistenceEnabled = true;
}

TEST_F(GameboardOverlaysTest, TheTipOverlaysExplainTheirBoardsBonus)
{
    auto& stars = Object("StarsTips").AddComponent<GameboardTipOverlayStarsViewModel>();
    StepFrames(1);
    stars.OnLoaded();
    auto dto = std::make_shared<GameLayoutDto>();
    dto->StarsLayout = std::make_shared<StarsGameLayoutDto>();
    // Bonuses are listed by combo size from one upwards: index 0 gives 10 points for one row,
    // index 1 gives 25 for two, index 2 gives 50 for three.
    dto->StarsLayout->ComboBonuses = std::vector<std::int32_t> {10, 25, 50};
    DomainEvents::Raise(StarsTipsDisplayEvent {std::make_shared<StarsGameLayout>(dto)});
    // An assertion rather than an expectation, since the loop below indexes three rows.
    ASSERT_EQ(stars.StarsTipRows().size(), 3U);
    const std::vector<int> points {10, 25, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars.StarsTipRows()[i].RowCount, i + 1);
        EXPECT_EQ(stars.StarsTipRows()[i].Points, points[i]);
    }
    // A null layout must leave the three rows from the previous event in place.
    DomainEvents::Raise(StarsTipsDisplayEvent {nullptr});
    EXPECT_EQ(stars.StarsTipRows().size(), 3U) << "an event without bonuses changes nothing";

    auto& tip = Object("Tips").AddComponent<GameboardTipOverlayViewModel>();
    EXPECT_EQ(tip.GameboardTipDescription(), "") << "no board";
    Current(BingoGame(3));
    // Matches a part of the text, so the wording around it may change; the full text is printed on
    // failure.
    EXPECT_NE(tip.GameboardTipDescription().find("Bingo Bonus of 0 points!"), std::string::npos)
        << tip.GameboardTipDescription();
    Current(HeadToHead(GameType::PvP));
    EXPECT_EQ(tip.GameboardTipDescription(), "");
}

// Adds nothing to the base view model; it gives every gutter line an object on which a recorder
// can listen for triggers.
class LineProbe final : public ViewModel { };

TEST_F(GameboardOverlaysTest, GuttersLightARowBeforeAColumnAndOnlySwitchOn)
{
    GutterStructure gutters;
    std::vector<LineProbe*> probes;
    auto line = [&](const char* name) {
        auto& object = Object(name);
        probes.push_back(&object.AddComponent<LineProbe>());
        return GutterStructure::Line(&object);
    };
    // Calls inside braces run from left to right, so probes 0 to 2 are rows, 3 to 5 columns, and 6
    // and 7 diagonals. The checks by index below depend on this order.
    gutters.HorizontalLines = {line("H0"), line("H1"), line("H2")};
    gutters.VerticalLines = {line("V0"), line("V1"), line("V2")};
    gutters.DiagonallLines = {line("D0"), line("D1")};
    StepFrames(1);
    // Sized up front because the recorders keep references to its elements; growing the outer
    // vector later would move them.
    std::vector<std::vector<std::string>> triggers(probes.size());
    std::vector<std::unique_ptr<TriggerRecorder>> recorders;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        recorders.push_back(std::make_unique<TriggerRecorder>(triggers[i]));
        probes[i]->AddListener(*recorders.back());
    }

    auto game = BingoGame(3);
    auto layout = std::dynamic_pointer_cast<const BingoGameLayout>(game->GameLayout());
    ASSERT_TRUE(layout);
    // A 3 by 3 board has 3 rows, 3 columns and 2 diagonals, so its 8 combos match the 8 probes and
    // each must raise "On" once.
    std::vector<Bingo> bingos;
    for (const auto& combo : layout->GetAllPossibleBingoCombos())
        bingos.push_back(Bingo(combo));
    gutters.SetGutterState(bingos);
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(triggers[i], std::vector<std::string> {"On"}) << "line " << i << ": every line of a full board";

    for (auto& list : triggers)
        list.clear();
    // Probe 6 is D0, the first diagonal.
    gutters.SetGutterState(std::vector<Bingo> {Bingo({})});
    EXPECT_EQ(triggers[6], std::vector<std::string> {"On"}) << "an empty line reads as the falling diagonal";
    gutters.SetGutterState(std::nullopt);
    gutters.SetAllGuttersActive(false);
    // Just the last trigger is compared, so anything raised by the call with no bingos is left
    // open.
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(triggers[i].back(), "Off");
    // The probes belong to the world and outlive this function, while the recorders do not, so
    // they are detached before they go out of scope.
    for (std::size_t i = 0; i < probes.size(); ++i)
        probes[i]->RemoveListener(*recorders[i]);
}

} // namespace
} // namespace ruvo::ui
