// Two worlds running side by side in one process, as two clients of one test would: each has its own framework
// host, its own UI frame (layouts, meshes, draw list), its own bindings, event system and tap debounce, and stepping
// or ending one leaves the other as it was.
#include "app/UiTypes.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/BindingsTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace ruvo::app {
namespace {

using ui::testing::LobbyModel;
using ui::testing::TestTextBinding;
using uikit::testing::AddCanvas;
using uikit::testing::AddRect;

// One client: a lobby panel with its view model, a label bound to its title, an OK button whose tap calls Confirm
// (at most once per 10 s of real time, across every tap binding of the world) and a column of rows.
struct Client {
    ruvo::testing::EngineHarness Engine;
    uikit::UiSystem Ui {Engine.World()};
    uikit::EventSystem Events {Engine.World(), Ui};
    ruvo::testing::TestPointer Finger {Engine, Events};
    LobbyModel* Model = nullptr;
    uikit::Text* Label = nullptr;

    explicit Client(const std::string& title)
    {
        engine::World& world = Engine.World();
        auto& canvas = AddCanvas(world);
        auto& panel = AddRect(world, canvas, "Panel", uikit::testing::Stretch());
        Model = &panel.AddComponent<LobbyModel>();
        Model->_title = title;
        auto& label = AddRect(world, panel, "Label", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {200, 40}});
        Label = &label.AddComponent<uikit::Text>();
        label.AddComponent<TestTextBinding>().propertyName = "Title";
        auto& ok = AddRect(world, panel, "Ok", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {120, 40}});
        ok.AddComponent<uikit::Image>();
        auto& tap = ok.AddComponent<ui::TapBinding>();
        tap.methodName = "Confirm";
        tap.minSecondsBetweenTaps = 10;
        auto& rows = AddRect(world, panel, "Rows", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 100}});
        rows.AddComponent<uikit::VerticalLayoutGroup>();
        for (int i = 0; i < 3; ++i)
            AddRect(world, rows, "Row" + std::to_string(i), {}).AddComponent<uikit::Image>();
        {
            // The host's static facade, asked from this world's code, makes this world's host.
            engine::RunningWorld running(world);
            ui::TandriApplication::Instance();
        }
        Engine.StepFrames(2);
    }

    uikit::CanvasUpdateRegistry& Registry() { return uikit::CanvasUpdateRegistry::Of(Engine.World()); }
    bool HostIsActive()
    {
        engine::RunningWorld running(Engine.World());
        return ui::TandriApplication::IsActive();
    }
};

TEST(WorldsSideBySide, EachWorldRunsItsOwnHostFrameBindingsAndTaps)
{
    RegisterUiTypes();
    ui::testing::RegisterBindingTestTypes();
    uikit::ScopedScreen screen({400, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}});
    Client first("First");
    Client second("Second");

    // Each world's view models joined their own world's host.
    EXPECT_TRUE(first.HostIsActive());
    EXPECT_TRUE(second.HostIsActive());
    EXPECT_NE(first.Engine.World().Find("TandriApplication"), nullptr);
    EXPECT_NE(second.Engine.World().Find("TandriApplication"), nullptr);
    EXPECT_EQ(first.Label->GetText(), "First");
    EXPECT_EQ(second.Label->GetText(), "Second");

    // A change in one world is laid out, built and drawn there; the other does no work for it.
    const auto secondBuilds = second.Registry().MeshBuilds();
    const auto secondLists = second.Registry().DrawListBuilds();
    first.Model->SetTitle("First, renamed");
    first.Engine.World().Find("Panel")->Find("Rows")->GetChild(0)->SetActive(false);
    first.Engine.StepFrames(1);
    second.Engine.StepFrames(1);
    EXPECT_EQ(first.Label->GetText(), "First, renamed");
    EXPECT_EQ(second.Label->GetText(), "Second");
    EXPECT_EQ(second.Registry().MeshBuilds(), secondBuilds);
    EXPECT_EQ(second.Registry().DrawListBuilds(), secondLists);

    // A tap in one world calls its own view model, and the debounce it starts holds only there.
    first.Finger.Tap("Canvas/Panel/Ok");
    second.Finger.Tap("Canvas/Panel/Ok");
    first.Finger.Tap("Canvas/Panel/Ok");
    EXPECT_THAT(first.Model->Calls, ::testing::ElementsAre("Confirm")) << "the second tap came within 10 s";
    EXPECT_THAT(second.Model->Calls, ::testing::ElementsAre("Confirm"));
    EXPECT_EQ(first.Label->GetText(), "Confirmed");

    // Ending one world ends its host only.
    first.Engine.ShutDown();
    EXPECT_TRUE(second.HostIsActive());
    second.Model->SetTitle("Still here");
    second.Engine.StepFrames(1);
    EXPECT_EQ(second.Label->GetText(), "Still here");
}

} // namespace
} // namespace ruvo::app
