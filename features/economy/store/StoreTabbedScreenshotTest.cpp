/*
 * Draws the tabbed store and its popup with the software back end and compares the pictures with
 * reference images. The fixture sets up sprites, a camera and a canvas; LaunchTabs supplies
 * settings, storefronts and prices. A test then builds its scene in code, calls OnLoaded itself,
 * runs frames until the delayed work is done and ends in ExpectScreen. Checks on the view models
 * come before the picture, so that a wrong state is reported as such and not just as a differing
 * image.
 */
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreTabContentViewModel.h"
#include "features/economy/store/StoreTabViewModel.h"
#include "features/economy/store/StoreTabbedTestSupport.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV2.h"
#include "features/economy/store/StorefrontViewModelVeoV2.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace tabbedtest;

// Changes the listing it is given and returns the same pointer; the new details replace the whole
// set, so earlier ones are lost.
std::shared_ptr<StoreListingSkuDto> Named(std::shared_ptr<StoreListingSkuDto> listing, Details details)
{
    listing->DisplayDetails = std::move(details);
    return listing;
}

// The tabbed store drawn by the software back end: the main store with three tabs, one of them on sale, and its
// selected panel's cells; and the popup form with a shortfall message at its top.
class StoreTabbedScreenshotTest : public TabbedStoreFixture {
protected:
    // The base set-up comes first, as the objects made here build on what it prepares. The canvas
    // is kept in Screens as the parent for the scene of each test.
    void SetUp() override
    {
        TabbedStoreFixture::SetUp();
        CommoditySpriteSheets::Install();
        World().CreateGameObject("SpriteHelper").AddComponent<economytest::TestSpriteHelper>().ContentReady = true;
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        Screens = &scenes::AddScreenCanvas(World(), "Tabbed Store Canvas", 20).GetGameObject();
    }

    // Runs three frames so that late layout and binding changes are drawn before the screen is
    // read. A name such as TabbedSaleTab becomes StoreTabbedSaleTab.png, used under both the
    // screenshot and the test data folder. The ASSERT leaves just this helper, not the calling
    // test.
    void ExpectScreen(const std::string& name)
    {
        Frames(3);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = "Store" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }

    void LaunchTabs()
    {
        // The order of this list is the order of the tabs, so the tests find ScratchersStore at
        // index 1.
        LoadSettings({{"active-store-tabs", R"(["BonusRollStore", "ScratchersStore", "Gameboard"])"}});
        auto sale = Named(Sku("weekend", "USD", 299, {Item("BonusRoll", 120), Item("DiamondDazu", 250)}, "weekend"),
            {{"IsSale", "true"}, {"DisplayName", "Weekend Bundle"}, {"HeaderColor", "#c0392b"},
                {"PanelBackingColorOne", "#fbe3c0"}, {"PanelBackingColorTwo", "#f3b37a"}, {"BorderColor", "#8e44ad"},
                {"PanelShading", "#6c3483"}});
        sale->OriginalListing = Sku("weekend_full", "USD", 499, {Item("BonusRoll", 120)}, "weekend_full");
        auto saleFront = Tab("Scratchers", {sale}, Details {{"TabName", "Scratchers"}});
        // Five hours lie far beyond the few seconds a test plays through, so the sale cannot run
        // out before the picture is taken.
        saleFront->EndDate = ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromHours(5);
        // The three storefronts cover different cases: two plain listings, one sale listing and an
        // empty panel.
        Launch({{"BonusRollStore",
                    Tab("Main",
                        {Named(Rolls("r10", 199, 10), {{"DisplayName", "Handful of Rolls"}}),
                            Named(Rolls("r80", 999, 80), {{"DisplayName", "Barrel of Rolls"}})},
                        Details {{"TabName", "Bonus Rolls"}})},
            {"ScratchersStore", saleFront}, {"Gameboard", Tab("Boards", {}, Details {{"TabName", "Boards"}})}});
        Store->LocalizedPrices = {{"r10", "$1.99"}, {"r80", "$9.99"}, {"weekend", "$2.99"}, {"weekend_full", "$4.99"}};
        InitializePurchasing({"r10", "r80", "weekend", "weekend_full"});
    }

    engine::GameObject* Screens = nullptr;
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Members are initialised in the order they are declared, so Backend must stay above Ui, which
    // takes it here.
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(StoreTabbedScreenshotTest, TheTabbedStoreWithASaleTab)
{
    LaunchTabs();
    auto& root = scenes::AddRect(World(), *Screens, "TabbedStore", scenes::Stretch());
    auto& screen = StoreTabbedScenes::BuildTabbedStorefront(World(), root, true);
    Frames(1);
    // The scene is built directly instead of being loaded, so the test makes this call itself; the
    // one frame before it lets the new objects start.
    screen.OnLoaded();
    Frames(4);
    ASSERT_TRUE(screen.Tabs()) << "the store made its tabs once settings, catalogue and purchasing were in";
    screen.HandleTransitionIn();
    // Long frames, so that the delays pass in a few drawn frames.
    FrameInterval = std::chrono::milliseconds(250);
    // Six frames of 250 milliseconds pass 1.5 seconds.
    Frames(6);
    auto* strip = root.Find("StoreTabs");
    ASSERT_EQ(strip->ChildCount(), 3U);
    // The first tab serves as the counter-check: its storefront has no end date, so its marker
    // must stay off.
    EXPECT_TRUE(strip->Children()[1]->GetComponent<StoreTabViewModel>()->StoreTabOnSale());
    EXPECT_FALSE(strip->Children()[0]->GetComponent<StoreTabViewModel>()->StoreTabOnSale());
    auto* panels = root.Find("StoreTabContents");
    ASSERT_EQ(panels->ChildCount(), 3U);
    EXPECT_EQ(Names(panels->Children()[0]->GetComponent<StoreTabContentViewModel>()->CurrentListings()),
        (std::vector<std::string> {"r10", "r80"}));
    // The sale tab is chosen: its panel has filled after its delay.
    DomainEvents::Raise(StoreTabChangeEvent {false, "ScratchersStore"});
    // The event above carries false for IsPopup, as this is the main store; with true its tabs
    // would ignore it.
    AdvanceTime(3);
    EXPECT_EQ(Names(panels->Children()[1]->GetComponent<StoreTabContentViewModel>()->CurrentListings()),
        std::vector<std::string> {"weekend"});
    ExpectScreen("TabbedSaleTab");
}

TEST_F(StoreTabbedScreenshotTest, TheTabbedPopupWithAShortfallMessage)
{
    LaunchTabs();
    auto& lobby = World().CreateGameObject("Lobby").AddComponent<ViewModel>();
    // The lobby gives the stack a screen below the popup, so the later check on the top view model
    // shows that the popup was really pushed.
    Stack->Push(&lobby, false, false);
    auto& root = scenes::AddRect(World(), *Screens, "TabbedPopup", scenes::Stretch());
    auto& popup = StoreTabbedScenes::BuildTabbedStorefrontPopup(World(), root);
    Frames(1);
    popup.OnLoaded();
    // The message asks for 15 BonusRoll and names the action; the popup turns it into the
    // additional information checked below. The null argument means that no dismiss callback is
    // given.
    auto lacking = std::make_shared<InsufficientInventoryMessage>();
    lacking->quantity = 15;
    lacking->commodityKey = "BonusRoll";
    lacking->actionText = "play this game";
    popup.ShowWithDismissCallback("BonusRollStore", lacking, nullptr);
    FrameInterval = std::chrono::milliseconds(250);
    AdvanceTime(2);
    ASSERT_EQ(Stack->GetViewModelOnTop(), &popup);
    // Checked before the picture, since the message panel's visibility is bound to this property.
    ASSERT_TRUE(popup.ShouldShowAdditionalInfo());
    ExpectScreen("TabbedPopupShortfall");
}

} // namespace
} // namespace ruvo::ui
