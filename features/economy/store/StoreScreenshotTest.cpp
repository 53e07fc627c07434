#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace storetest;

std::shared_ptr<StoreListingSkuDto> Titled(std::shared_ptr<StoreListingSkuDto> listing, std::string title)
{
    listing->DisplayDetails = Details {{"Title", std::move(title)}};
    return listing;
}

// The live store drawn by the software back end: the main storefront opened with a shortfall message, its listings
// with their credit lines, prices and the best value; and the store's interstitial offer before its picture and
// prices have arrived.
class StoreScreenshotTest : public StoreScreenFixture {
protected:
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        CommoditySpriteSheets::Install();
        World().CreateGameObject("SpriteHelper").AddComponent<economytest::TestSpriteHelper>().ContentReady = true;
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        Canvas = &scenes::AddScreenCanvas(World(), "Store Canvas", 10).GetGameObject();
    }

    void ExpectScreen(const std::string& name)
    {
        Frames(3);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = "Store" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }

    engine::GameObject* Canvas = nullptr;
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(StoreScreenshotTest, TheMainStoreWithAShortfallMessage)
{
    Launch({{"BonusRollStore",
        Front("Main Store",
            {Titled(Rolls("r10", 199, 10), "Handful of Rolls"), Titled(Rolls("r80", 999, 80), "Barrel of Rolls"),
                Sku("bundle", "USD", 499, {Item("BonusRoll", 30), Item("DiamondDazu", 200), Item("NoAds", 1)}, "bundle",
                    {{"Title", "Starter Bundle"}})})}});
    Store->LocalizedPrices = {{"r10", "$1.99"}, {"r80", "$9.99"}, {"bundle", "$4.99"}};
    InitializePurchasing({"r10", "r80", "bundle"});
    auto& screen = StoreScreenScene::BuildStorefront(
        World(), scenes::AddRect(World(), *Canvas, "Storefront", scenes::Stretch()), false);
    Frames(1);
    screen.OnLoaded();
    auto lacking = std::make_shared<InsufficientInventoryMessage>();
    lacking->quantity = 15;
    lacking->commodityKey = "BonusRoll";
    lacking->actionText = "play this game";
    screen.Show("BonusRollStore", lacking);
    Frames(4);
    ASSERT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r80", "bundle", "r10"}));
    ExpectScreen("MainShortfall");
}

TEST_F(StoreScreenshotTest, TheInterstitialOfferBeforeItsPictureAndPrice)
{
    auto& root = scenes::AddRect(World(), *Canvas, "StoreInterstitialPopup", scenes::Stretch());
    auto& popup
        = static_cast<StoreInterstitialPopupViewModel&>(StoreScreenScene::BuildInterstitialPopup(World(), root, true));
    auto payload = std::make_shared<StoreInterstitialPopupDto>();
    payload->StoreListing = Rolls("r80", 999, 80);
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    Frames(2);
    EXPECT_FALSE(popup.IsLoaded());
    EXPECT_EQ(popup.LocalizedPrice(), "Loading");
    ExpectScreen("InterstitialOffer");
}

} // namespace
} // namespace ruvo::ui
