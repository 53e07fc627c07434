/*
 * Prepares everything a test needs to show a gameboard screen without a server. Constructing the
 * fixture registers types and services and then creates the scene objects; a test next builds a
 * game with HeadToHead or BingoGame and passes it to Open. Open places one board both in the fake
 * service and in the screen, so the two agree on the current game. The destructor lets go of the
 * board, shuts the world down and removes the services again.
 */
#pragma once

// The gameboard screen's test world: the framework host, the navigation stack over a main menu, the action
// sequencer, a gameboard service whose current board the test sets, and boards of the layouts the screen switches.

#include "core/common/CommonServiceFactory.h"
#include "core/games/GridGameLayoutDto.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/scenes/GameScenes.h"
#include "game/boards/BingoBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameLayout.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/ActionSequencer.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::testing_screen {

using namespace testing_gameboard;

// Refuses each request by returning false and opens nothing, so code under test takes its refusal
// path. The only state is Board, which CurrentGameboard() hands out as it stands, null included.
class FakeGameboardService final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return Board; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    // The callback is dropped without being called, so a test must not wait for it.
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }

    std::shared_ptr<ruvo::Gameboard> Board;
};

// Joins the component base and the menu interface in one class, so the fixture can attach it to an
// object and give it to TestViews as the main menu.
class MainMenu final : public ViewModel, public IMainMenuViewModel { };

// A head-to-head record of the given type: the device player's turn, the opponent with a scored last roll after
// opponentTurns turns.
inline std::shared_ptr<HeadToHeadGame> HeadToHead(GameType type, int opponentTurns = 0, const char* id = "game-1")
{
    std::vector<std::int32_t> queue(15, 2);
    auto record = MakeGame(std::move(queue), id);
    // With zero or fewer turns the second player stays as MakeGame built it, and no last roll is
    // added here.
    if (opponentTurns > 0) {
        record->Player2->State->TurnCount = opponentTurns;
        record->Player2->LastRoll = std::make_shared<LastRollDto>();
        record->Player2->LastRoll->Ruvo = std::vector<std::int32_t> {3, 3, 3, 4, 4};
    }
    return std::make_shared<HeadToHeadGame>(record, type);
}

// A bingo game on a side x side grid, id = side x row + column + 1.
inline std::shared_ptr<BingoGameData> BingoGame(int side)
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->GridLayout = std::make_shared<GridGameLayoutDto>();
    // Puts an empty list into the optional; without this, the push_back in the loop below would
    // reach through an optional that holds nothing. The state's Gameboard needs the same step.
    dto->GridLayout->GameCells.emplace();
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "bingo-1";
    game->Status = PvEGameStatus::Playing;
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    // Layout and state are filled together, so each cell id occurs once in both lists. Ids start
    // at 1, hence the subtraction: with side 5, id 7 gives row 6 / 5 = 1 and column 6 % 5 = 1, and
    // back again 5 x 1 + 1 + 1 = 7. A side of 0 skips the loop, so there is no division by zero.
    for (int id = 1; id <= side * side; ++id) {
        auto cell = std::make_shared<GridGameCellDto>();
        cell->GameCellId = id;
        cell->Row = (id - 1) / side;
        cell->Column = (id - 1) % side;
        dto->GridLayout->GameCells->push_back(cell);
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    game->GameLayout = std::move(dto);
    return std::make_shared<BingoGameData>(game);
}

class GameboardScreenFixture : public ruvo::testing::EngineFixture {
protected:
    GameboardScreenFixture()
    {
        // Clears application state that an earlier test in the same process may have left behind.
        // Types and services are then registered before the first object is created, so the
        // components added below can already find them.
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardService>(Service);
        auto& singletons = World().CreateGameObject("Singletons");
        Stack = &singletons.AddComponent<RootViewStack>();
        Sequencer = &singletons.AddComponent<ActionSequencer>();
        auto& views = World().CreateGameObject("Views").AddComponent<TestViews>();
        auto& root = World().CreateGameObject("Root");
        root.AddComponent<uikit::RectTransform>();
        views.TestMainMenu = &root.AddComponent<MainMenu>();
    }
    ~GameboardScreenFixture() override
    {
        // The order matters: the board goes first, while the world still exists, and the services
        // stay registered during ShutDown so that components being destroyed can still look them
        // up.
        Service->Board.reset();
        ShutDown();
        CommonServiceFactory::Unregister<IGameboardService>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        TandriApplication::ResetAfterShutdown();
    }

    // Makes the game's board the current one and hands it to the screen.
    std::shared_ptr<DynamicGameboard> Open(std::shared_ptr<ruvo::GameData> game, DynamicGameboardViewModel& screen)
    {
        auto board = std::make_shared<DynamicGameboard>(std::move(game), std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
        // Set before SetData, so a screen that asks the service for the current board while taking
        // its data gets this one. Opening a second game replaces the board here, but a caller
        // holding the earlier pointer keeps that board alive.
        Service->Board = board;
        // Reads the game back from the board because the game parameter was moved into it above.
        screen.SetData(GameboardScreenData(board, board->GameData()->GameType(), board->EventType()));
        return board;
    }

    // Created by the member initialisers, which run before the constructor's body, so both fakes
    // exist when they are registered there.
    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakeGameboardService> Service = std::make_shared<FakeGameboardService>();
    // Points to a component owned by the world, as Sequencer does, so neither may be used after
    // ShutDown.
    RootViewStack* Stack = nullptr;
    ActionSequencer* Sequencer = nullptr;
};

} // namespace ruvo::ui::testing_screen
