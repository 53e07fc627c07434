/*
 * Checks the whole path of a tap, from a simulated pointer through the grid's click detector and
 * the tile to the maze screen found in the service locator. A recording screen stands in for the
 * real one and is registered in an isolated scope, so that disposing of the scope also tests a tap
 * with no screen.
 */
#include "features/maze/MazeTileViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/maze/IMazeScreen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "services/core/IsolatedScope.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

class TappedTiles final : public IMazeScreen {
public:
    std::vector<MazeTileViewModelVeo*> Tapped;
    void OnTileTapped(MazeTileViewModelVeo& tile) override { Tapped.push_back(&tile); }
};

class MazeTileTest : public ruvo::testing::EngineFixture {
protected:
    MazeTileTest()
    {
        // The application object is shared state: it is reset before and after each test, so none
        // inherits another's.
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        WidgetTypes::Register(registry);
        TandriApplication::Instance();
    }
    ~MazeTileTest() override { TandriApplication::ResetAfterShutdown(); }

    // The order of these members matters: the event system takes Ui and the pointer takes Events,
    // so each must be declared after what it uses.
    uikit::ScopedScreen Screen {{400, 300, 160, uikit::ScreenOrientation::Portrait, {0, 0, 400, 300}}};
    uikit::UiSystem Ui {World()};
    uikit::EventSystem Events {World(), Ui};
    ruvo::testing::TestPointer Finger {*this, Events};
};

TEST_F(MazeTileTest, ATappedTileOfTheGridReachesTheMazeScreen)
{
    auto& canvas = uikit::testing::AddCanvas(World());
    auto& grid = uikit::testing::AddRect(World(), canvas, "Maze", uikit::testing::RectSpec {.SizeDelta = {200, 200}});
    grid.AddComponent<HexagonGridLayoutGroup>().NbrOfColumns = 2;
    grid.AddComponent<HexagonClickDetector>();
    std::vector<MazeTileViewModelVeo*> tiles;
    for (const char* name : {"Tile0", "Tile1"}) {
        auto& tile = uikit::testing::AddRect(World(), grid, name, {});
        tile.AddComponent<uikit::Image>();
        tiles.push_back(&tile.AddComponent<MazeTileViewModelVeo>());
    }
    auto scope = IsolatedScope::Open();
    auto screen = std::make_shared<TappedTiles>();
    scope.RegisterSingleton<IMazeScreen>(screen);
    // Lets the grid lay out its tiles before the tap, which needs their final positions.
    StepFrames(2);
    Finger.Tap("Canvas/Maze/Tile1");
    StepFrames(1);
    // Comparing the whole list proves both that the right tile was reported and that it was
    // reported once.
    EXPECT_EQ(screen->Tapped, std::vector<MazeTileViewModelVeo*> {tiles[1]});
    scope.Dispose();
    Finger.Tap("Canvas/Maze/Tile0"); // no maze screen: the tap goes nowhere
    StepFrames(1);
    // Still the one entry from the first tap.
    EXPECT_EQ(screen->Tapped.size(), 1u);
}

} // namespace
} // namespace ruvo::ui
