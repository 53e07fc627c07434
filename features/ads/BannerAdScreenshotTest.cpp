/*
 * Checks the banner scene both by its state and by its rendered picture. The fixture builds a
 * camera, an ads manager on a headless SDK, a canvas and the scene; the test then moves from the
 * logo to a visible banner and on to a screen too narrow for the button. Changes to the headless
 * SDK's fields reach the scene only once the matching event is raised or the placement is run
 * again.
 */
#include "features/ads/AdsManager.h"
#include "features/ads/BannerAdScene.h"
#include "features/ads/BannerAdViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEvents.h"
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

// The banner scene over a plain screen, drawn by the software back end: the logo while no banner shows, then the
// SDK's banner showing with the close button placed beside it.
class BannerAdScreenshotTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The component types go into the shared registry before the scene is built, since its
        // bindings refer to properties and commands by name.
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        BannerAdScene::RegisterTypes(registry);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        // The manager must exist before BuildContent runs, because the banner's view model looks
        // it up just once, in Awake.
        Ads = &World().CreateGameObject("Singletons").AddComponent<ads::AdsManager>();
        Ads->UseSdk(Sdk);
        auto& canvas = AddScreenCanvas(World(), "Banner Canvas", 100);
        AddPanel(World(), canvas.GetGameObject(), "Screen", Stretch(), Palette::Paper);
        // The root carries the scene's name because the test finds the band by the path
        // "BannerAd/BannerAdContainer".
        auto& root = AddRect(World(), canvas.GetGameObject(), BannerAdScene::SceneName, Stretch());
        Banner = &BannerAdScene::BuildContent(World(), root);
        StepFrames(2);
    }
    void TearDown() override { ShutDown(); }

    void ExpectScreen(const std::string& name)
    {
        // Gives property changes made just before the call two frames to reach the picture.
        StepFrames(2);
        auto screen = Backend->ReadScreen();
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(screen.has_value());
        // "Logo", for example, becomes "BannerAdLogo.png", the same file name in both directories.
        const std::filesystem::path file = "BannerAd" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ADS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ADS_TESTDATA) / file, name);
    }
    // Measures between opposite corners in world space, the unit the placement method expects for
    // both widths.
    static float WorldWidth(const engine::GameObject& object)
    {
        const auto corners = uikit::RectTransform::Of(object)->GetWorldCorners();
        return corners[2].X - corners[0].X;
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Sdk = std::make_shared<sdk::HeadlessAdsManager>();
    ads::AdsManager* Ads = nullptr;
    BannerAdViewModel* Banner = nullptr;
    // Members are built in this order and destroyed in reverse, so the screen size and the back
    // end are there before Ui and outlast it.
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(BannerAdScreenshotTest, TheLogoFillsTheRoomUntilTheBannerShowsBesideItsCloseButton)
{
    auto* canvas = World().Find("Banner Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* band = canvas->Find(std::string(BannerAdScene::SceneName) + "/BannerAdContainer");
    ASSERT_NE(band, nullptr);
    auto* logo = band->Find("BannerLogo");
    auto* close = band->Find("CloseButton");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(Banner->IsShowingBannerLogo());
    EXPECT_TRUE(logo->ActiveSelf());
    EXPECT_FALSE(close->ActiveSelf()) << "not placed yet";
    ExpectScreen("Logo");

    // The SDK's banner is up; the close button fits beside it.
    Sdk->Raise(sdk::AdEvent::Initialized, sdk::AdType::NONE);
    // The banner's state is set before the event is raised, since the view model's handler asks
    // the manager at that moment whether a banner shows.
    Sdk->BannerShowing = true;
    Sdk->BannerWidth = 320;
    DomainEvents::Raise(ads::BannerAdVisibilityChangedEvent::Instance());
    // Handing over the widths places the button directly, without waiting for the settings
    // download and screen resolution that Initialize needs.
    Banner->DetermineButtonPositionAndState(WorldWidth(*band), WorldWidth(*close));
    EXPECT_TRUE(Banner->DoesButtonFitOnScreen());
    EXPECT_TRUE(Banner->IsButtonEnabled());
    EXPECT_FALSE(logo->ActiveSelf());
    EXPECT_TRUE(close->ActiveSelf());
    ExpectScreen("BannerShowing");

    // Too narrow a screen: the button does not fit and goes.
    Banner->DetermineButtonPositionAndState(WorldWidth(*close) / 2, WorldWidth(*close));
    // The button is twice as wide as the screen width passed in, so the fit fails and hides it
    // even though the setting and the banner are unchanged.
    EXPECT_FALSE(Banner->IsButtonEnabled());
}

} // namespace
} // namespace ruvo::ui::scenes
