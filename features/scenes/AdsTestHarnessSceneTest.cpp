/*
 * Loads the developer ads screen on its own, without the start-up scenes, and checks that its
 * buttons exist and that its status lines follow what the ads manager has loaded. Screens are
 * drawn in software and compared with reference images.
 */
#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsTestHarnessViewModel.h"
#include "features/scenes/GameScenes.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/shell/ShellTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::scenes {
namespace {

#if RUVO_DEVELOPER
class AdsTestHarnessSceneTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        GameScenes::RegisterTypes(registry);
        // The test keeps the same Ads object, so it can change what is loaded while the screen is
        // up.
        CommonServiceFactory::Register<sdk::IAdsManager>(Ads);
        // Stands in for the main camera that the Start scene would create.
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        GameScenes::Register(World());
    }
    void TearDown() override
    {
        // Shut down first, while the ads manager is still registered.
        ShutDown();
        CommonServiceFactory::Unregister<sdk::IAdsManager>();
    }

    void ExpectScreen(const std::string& name)
    {
        auto screen = Backend->ReadScreen();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(screen.has_value());
        // "AdsLoaded" gives AdsTestHarnessAdsLoaded.png, the same name in both folders.
        const std::filesystem::path file = "AdsTestHarness" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_SCENES_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_SCENES_TESTDATA) / file, name);
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Ads = std::make_shared<sdk::HeadlessAdsManager>();
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    // Declared before Ui, which takes it in its constructor.
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(AdsTestHarnessSceneTest, TheScreenShowsItsButtonsAndWhatTheAdsHaveLoaded)
{
    World().LoadScene(SceneNames::AdsTestHarness, engine::LoadSceneMode::Additive);
    StepFrames(3);
    auto* harness = World().Find("Ads Test Harness Canvas");
    ASSERT_NE(harness, nullptr);
    for (const char* button :
        {"Rewarded", "Interstitial", "Interstitials Forever", "Load Offerwall", "Offerwall", "Dismiss"})
        EXPECT_NE(harness->Find(std::string("Ads Test Harness/") + button), nullptr) << button;
    ExpectScreen("NothingLoaded");

    // Both status lines should turn from their "No" text to their "Yes" text within the next two
    // frames.
    Ads->Loaded = {sdk::AdType::REWARDED, sdk::AdType::OFFERWALL};
    StepFrames(2);
    ExpectScreen("AdsLoaded");
}
#endif

} // namespace
} // namespace ruvo::ui::scenes
