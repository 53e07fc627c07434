#include "app/UiContent.h"

#include "app/UiTypes.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/BindingCheck.h"
#include "ui/framework/bindings/BindingsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::app {
namespace {

// Every scene and template the host registers is loaded once and every binding in it resolved: one that names a
// member no view model publishes fails here.
TEST(UiContent, EveryRegisteredSceneAndTemplateResolvesItsBindings)
{
    testing::EngineHarness harness;
    engine::World& world = harness.World();
    RegisterUiTypes();
    InstallUiContent(world);
    for (const std::string& name : world.RegisteredSceneNames())
        EXPECT_NO_THROW(world.LoadScene(name, engine::LoadSceneMode::Additive)) << "scene " << name;
    for (const std::string& path : world.GetResources().TemplatePaths())
        EXPECT_NO_THROW(world.GetResources().Load<engine::TemplateAsset>(path)->Instantiate(world))
            << "template " << path;
}

// The host's content comes with the check: what it loads later is checked too.
TEST(UiContent, TheHostChecksTheBindingsOfWhatItLoads)
{
    testing::EngineHarness harness;
    engine::World& world = harness.World();
    RegisterUiTypes();
    ui::testing::RegisterBindingTestTypes();
    InstallUiContent(world);
    InstallUiContent(world);
    world.GetResources().AddTemplate("Lobby.Misspelt", [](engine::World& w, engine::GameObject& root) {
        root.AddComponent<ui::testing::LobbyModel>();
        w.CreateGameObject("Label", &root).AddComponent<ui::testing::TestTextBinding>().propertyName = "Titel";
    });
    EXPECT_THROW(
        world.GetResources().Load<engine::TemplateAsset>("Lobby.Misspelt")->Instantiate(world), ui::BindingCheckError);
}

} // namespace
} // namespace ruvo::app
