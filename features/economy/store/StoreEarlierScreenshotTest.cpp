/*
 * Draws three store screens with a software back end and compares each picture with a stored
 * reference. The tests share one three-listing catalogue, and each builds its own scene under the
 * fixture's canvas. The order is the same throughout: launch the catalogue, build the scene, run a
 * frame, call OnLoaded on the storefront, call Show, then let frames pass. State is asserted
 * before the picture is compared, so a wrong listing set or selection ends the test with a clear
 * message instead of an image difference.
 */
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/store/InsufficientInventoryViewModel.h"
#include "features/economy/store/StoreEarlierScenes.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/economy/store/StorefrontEntryViewModel.h"
#include "features/economy/store/StorefrontLegacyViewModel.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/navigation/RootViewStack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Replaces the display details as a whole, so anything the listing helper had put there is lost.
// The listing is changed in place and the same pointer comes back, which lets calls nest inside
// the catalogue's braces.
std::shared_ptr<StoreListingSkuDto> Named(
    std::shared_ptr<StoreListingSkuDto> listing, std::string name, std::string icon)
{
    listing->DisplayDetails = Details {{"DisplayName", std::move(name)}, {"Icon", std::move(icon)}};
    return listing;
}

// The earlier store generations drawn by the software back end: the first-generation store with its remove-ads and
// other listings, the legacy store with an entry selected, and the shortfall screen with its store.
class StoreEarlierScreenshotTest : public StoreScreenFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use World().
        StoreScreenFixture::SetUp();
        StoreEarlierScenes::RegisterTypes(engine::TypeRegistry::Shared());
        CommoditySpriteSheets::Install();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        Stack = &World().CreateGameObject("Navigation").AddComponent<RootViewStack>();
        Canvas = &scenes::AddScreenCanvas(World(), "Store Canvas", 10).GetGameObject();
    }

    void ExpectScreen(const std::string& name)
    {
        // Extra frames run before the picture is read, on top of those the test has already spent.
        // The name "Legacy" becomes "StoreLegacy.png", looked up under both the screenshots and
        // the test data directories.
        Frames(3);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = "Store" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }
    void Catalogue()
    {
        // The three product ids appear in the catalogue, in the localized prices and in the
        // purchasing call, so a new listing needs an entry in each, and in the first test's
        // expected names.
        Launch({{"BonusRollStore",
            Front("Main Store",
                {Named(Rolls("r10", 199, 10), "Handful of Rolls", "HandfulOfRolls"),
                    Named(Rolls("r80", 999, 80), "Barrel of Rolls", "BarrelOfRolls"),
                    Named(Sku("bundle", "USD", 499, {Item("BonusRoll", 30), Item("DiamondDazu", 200), Item("NoAds", 1)},
                              "bundle"),
                        "Starter Bundle", "BasketOfRolls")})}});
        Store->LocalizedPrices = {{"r10", "$1.99"}, {"r80", "$9.99"}, {"bundle", "$4.99"}};
        InitializePurchasing({"r10", "r80", "bundle"});
    }

    RootViewStack* Stack = nullptr;
    engine::GameObject* Canvas = nullptr;
    // The screen is 540 by 960, with a rectangle covering all of it; changing the size changes
    // every picture compared here.
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Declared after Backend because members are initialised in declaration order and this one
    // takes Backend as an argument.
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(StoreEarlierScreenshotTest, TheFirstGenerationStore)
{
    Catalogue();
    auto& root = scenes::AddRect(World(), *Canvas, "Storefront", scenes::Stretch());
    auto& store = StoreEarlierScenes::BuildStorefront(World(), root, StoreEarlierScenes::FirstGeneration::Page, false);
    Frames(1);
    store.OnLoaded();
    store.Show("BonusRollStore");
    Frames(4);
    ASSERT_EQ(Names(store.CurrentListings()), (std::vector<std::string> {"r10", "r80", "bundle"}));
    // Index 1 is r80. At 999 for 80 rolls it costs about 12.5 a roll, against 19.9 for r10 (199
    // for 10) and about 16.6 for the bundle's 30 rolls at 499.
    ASSERT_TRUE(store.CurrentListings()[1]->IsBestValue);
    ExpectScreen("FirstGeneration");
}

TEST_F(StoreEarlierScreenshotTest, TheLegacyStoreWithASelection)
{
    Catalogue();
    auto& root = scenes::AddRect(World(), *Canvas, "Legacy", scenes::Stretch());
    auto& store = StoreEarlierScenes::BuildLegacyStorefront(World(), root, false);
    Frames(1);
    store.OnLoaded();
    store.Show("BonusRollStore");
    Frames(3);
    store.SelectDefaultItem();
    Frames(2);
    ASSERT_NE(store.SelectedListing(), nullptr);
    // Indexes count from zero over r10, r80, bundle, so 2 is the bundle.
    ASSERT_EQ(store.SelectedListing()->Name, std::optional<std::string>("bundle")) << "the setting's default index 2";
    ExpectScreen("Legacy");
}

TEST_F(StoreEarlierScreenshotTest, TheShortfallScreenWithItsStore)
{
    Catalogue();
    auto& lobby = World().CreateGameObject("Lobby").AddComponent<ViewModel>();
    // The lobby is on top until Show runs, so the later check of the top view model proves that
    // the shortfall screen was put on the stack.
    Stack->Push(&lobby, false, false);
    auto& root = scenes::AddRect(World(), *Canvas, "Shortfall", scenes::Stretch());
    auto& screen = StoreEarlierScenes::BuildShortfall(World(), root);
    Frames(1);
    // The storefront sits inside the shortfall scene and is used without a null check, so
    // BuildShortfall must have created one under root.
    root.GetComponentInChildren<StorefrontViewModel>(true)->OnLoaded();
    screen.Show(1500, "BonusRoll", "enter the tournament", "BonusRollStore");
    FrameInterval = std::chrono::milliseconds(250);
    AdvanceTime(2);
    ASSERT_EQ(Stack->GetViewModelOnTop(), &screen);
    ExpectScreen("Shortfall");
}

} // namespace
} // namespace ruvo::ui
