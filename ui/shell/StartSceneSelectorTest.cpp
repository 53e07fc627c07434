/*
 * Runs the choice against three small registered scenes whose builders note their names in Built.
 * One test loads the scene that holds the selector, so the choice comes from Start; the other
 * calls Select directly, as the host does.
 */
#include "ui/shell/StartSceneSelector.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

class StartSceneSelectorTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Both values are static and outlive a test, so each test begins from a known state.
        StartSceneSelector::ResetGlobalTextureLimit();
        ScreenManager::ForceLandscape = false;
        World().RegisterScene("Tablet", [this](engine::World& w, engine::Scene) {
            Built.push_back("Tablet");
            w.CreateGameObject("TabletContent");
        });
        World().RegisterScene("Phone", [this](engine::World& w, engine::Scene) {
            Built.push_back("Phone");
            w.CreateGameObject("PhoneContent");
        });
        World().RegisterScene("First", [](engine::World& w, engine::Scene) {
            // The settings are filled in after AddComponent returns, which works because Start
            // runs later and not inside that call.
            auto& selector = w.CreateGameObject("Selector").AddComponent<StartSceneSelector>();
            selector._startSceneIpad = "Tablet";
            selector._startSceneDefault = "Phone";
        });
    }
    std::vector<std::string> Built;
};

TEST_F(StartSceneSelectorTest, OnThisPlatformTheDefaultStartSceneReplacesTheFirstSceneOnceWithFullTextures)
{
    World().LoadScene("First");
    StepFrames(3);
    // One entry proves both that the default scene was built once and that the tablet scene was
    // never built.
    EXPECT_EQ(Built, std::vector<std::string> {"Phone"});
    EXPECT_EQ(World().SceneCount(), 1u);
    EXPECT_EQ(World().GetActiveScene().Name(), "Phone");
    EXPECT_EQ(World().FindObjectOfType<StartSceneSelector>(), nullptr) << "the first scene is gone";
    EXPECT_EQ(StartSceneSelector::GlobalTextureLimit(), 0);
    EXPECT_FALSE(ScreenManager::ForceLandscape);
}

TEST_F(StartSceneSelectorTest, TheHostsChoiceLoadsTheSameScene)
{
    EXPECT_EQ(StartSceneSelector::Select(World(), "Tablet", "Phone"), "Phone");
    // No frame is stepped before this check, so the scene has to be built within Select itself.
    EXPECT_EQ(Built, std::vector<std::string> {"Phone"});
    EXPECT_FALSE(ScreenManager::ForceLandscape);
}

} // namespace
} // namespace ruvo::shell
