/*
 * Draws store screens and cells with the software back end and compares each picture with a stored
 * reference. Most tests hand a catalogue to Launch, set the localized prices, initialise
 * purchasing and only then build the view; the interstitial test leaves those steps out on
 * purpose. After a frame or more each test checks some view-model state, then ends in
 * ExpectScreen, so a wrong state is reported by name before it shows up as differing pixels. The
 * canvas, screen size, back end and UI system are shared through the fixture.
 */
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreListingViewModelVeoV3.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV3.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/CentralTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Changes the listing it is given and hands the same pointer back, so calls can be nested inside a
// front's list. The whole DisplayDetails is replaced: entries set earlier are lost, and both names
// read the same text.
std::shared_ptr<StoreListingSkuDto> Titled(std::shared_ptr<StoreListingSkuDto> listing, std::string title)
{
    listing->DisplayDetails = Details {{"Title", title}, {"DisplayName", title}};
    return listing;
}

// The live store drawn by the software back end: the main storefront opened with a shortfall message, its listings
// with their credit lines, prices and the best value; and the store's interstitial offer before its picture and
// prices have arrived.
class StoreScreenshotTest : public StoreScreenFixture {
protected:
    // The base set-up runs first; the canvas made last is the parent under which the tests build
    // their views.
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        CommoditySpriteSheets::Install();
        World().CreateGameObject("SpriteHelper").AddComponent<economytest::TestSpriteHelper>().ContentReady = true;
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        Canvas = &scenes::AddScreenCanvas(World(), "Store Canvas", 10).GetGameObject();
    }

    // Runs three more frames, then reads the drawn screen. The name "EntryCells" becomes
    // StoreEntryCells.png, looked for under both the screenshot and the test data directory. A
    // failed ASSERT here leaves only this helper, not the calling test, so it is called as a
    // test's last step.
    void ExpectScreen(const std::string& name)
    {
        Frames(3);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = "Store" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }

    // A column at the top of the canvas that holds one cell.
    engine::GameObject& Column()
    {
        auto& column
            = scenes::AddPanel(World(), *Canvas, "Column", scenes::Stretch(), scenes::Palette::Deep).GetGameObject();
        // The inner rectangle is returned, not the panel, so cells are added in front of the
        // stretched backdrop. Each call adds another panel, so a test should keep the reference
        // instead of calling again.
        return scenes::AddRect(World(), column, "Cells", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -30}, {-40, 400}});
    }
    // Counts from the approximate server time in UTC, not from the local clock: In(5) is five
    // hours after the moment of the call.
    static DateTime In(double hours)
    {
        return ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromHours(hours);
    }

    engine::GameObject* Canvas = nullptr;
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Must stay below Backend: members are built in declaration order, and this initialiser uses
    // the back end. It also calls World() while the fixture is being constructed, so the base
    // class must have its world before SetUp runs.
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(StoreScreenshotTest, TheMainStoreWithAShortfallMessage)
{
    Launch({{"BonusRollStore",
        Front("Main Store",
            {Titled(Rolls("r10", 199, 10), "Handful of Rolls"), Titled(Rolls("r80", 999, 80), "Barrel of Rolls"),
                Sku("bundle", "USD", 499, {Item("BonusRoll", 30), Item("DiamondDazu", 200), Item("NoAds", 1)}, "bundle",
                    {{"Title", "Starter Bundle"}})})}});
    // Keyed by listing id, as is the list for InitializePurchasing; an id needs to be spelled
    // alike in the catalogue, here and there.
    Store->LocalizedPrices = {{"r10", "$1.99"}, {"r80", "$9.99"}, {"bundle", "$4.99"}};
    InitializePurchasing({"r10", "r80", "bundle"});
    auto& screen = StoreScreenScene::BuildStorefront(
        World(), scenes::AddRect(World(), *Canvas, "Storefront", scenes::Stretch()), false);
    Frames(1);
    screen.OnLoaded();
    // The player is 15 rolls short: r80 with 80 rolls and the bundle with 30 would cover that, r10
    // with 10 would not.
    auto lacking = std::make_shared<InsufficientInventoryMessage>();
    lacking->quantity = 15;
    lacking->commodityKey = "BonusRoll";
    lacking->actionText = "play this game";
    screen.Show("BonusRollStore", lacking);
    Frames(4);
    // The front lists r10, r80, bundle, but the screen is expected to show them from 80 through 30
    // down to 10 rolls.
    ASSERT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r80", "bundle", "r10"}));
    ExpectScreen("MainShortfall");
}

TEST_F(StoreScreenshotTest, TheInterstitialOfferBeforeItsPictureAndPrice)
{
    auto& root = scenes::AddRect(World(), *Canvas, "StoreInterstitialPopup", scenes::Stretch());
    // The cast is not checked at run time, so it holds only while the builder really creates this
    // popup type.
    auto& popup
        = static_cast<StoreInterstitialPopupViewModel&>(StoreScreenScene::BuildInterstitialPopup(World(), root, true));
    auto payload = std::make_shared<StoreInterstitialPopupDto>();
    payload->StoreListing = Rolls("r80", 999, 80);
    // Converted to the base pointer before boxing, so the box holds a PopupDtoBase pointer and not
    // one to the derived payload.
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    Frames(2);
    // This test sets no localized prices and never initialises purchasing, so the price text has
    // to stay at its loading word.
    EXPECT_FALSE(popup.IsLoaded());
    EXPECT_EQ(popup.LocalizedPrice(), "Loading");
    ExpectScreen("InterstitialOffer");
}

// A sale listing: server colours, the discount stamp, credits, the limit and countdown, the price and the old price.
TEST_F(StoreScreenshotTest, ASaleListingCell)
{
    auto sale = Sku("sale", "USD", 299, {Item("BonusRoll", 120), Item("DiamondDazu", 250), Item("NoAds", 1)}, "sale",
        {{"IsSale", "true"}, {"DisplayName", "Weekend Bundle"}, {"HeaderColor", "#c0392b"},
            {"PanelBackingColorOne", "#fbe3c0"}, {"BorderColor", "#8e44ad"}});
    // The full price gives the stamp its figure: 299 against 499 is about 59.9%, which leaves the
    // 40% off expected below.
    sale->OriginalListing = Sku("full", "USD", 499, {Item("BonusRoll", 120)}, "full");
    sale->PurchaseLimitPerCustomer = 2;
    auto front = Front("Main Store", {sale});
    // The deadline is set on the storefront, not on the sale, and before Launch receives the
    // front; the cell is still expected to show a timer.
    front->EndDate = In(5);
    Launch({{"BonusRollStore", front}});
    Store->LocalizedPrices = {{"sale", "$2.99"}, {"full", "$4.99"}};
    InitializePurchasing({"sale", "full"});
    World().CreateGameObject("Timer").AddComponent<CentralTimer>();
    auto& object = StoreScreenScene::BuildListingCell(World(), Column(), "Cell");
    Frames(1);
    auto& cell = *object.GetComponent<StoreListingViewModelVeoV3>();
    // The cell takes a StoreListing built from the SKU, not the SKU itself.
    cell.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*sale)));
    Frames(2);
    ASSERT_TRUE(cell.ShouldShowTimer());
    ASSERT_EQ(cell.StampText(), "40% Off!");
    ExpectScreen("SaleListingCell");
}

// Entry cells: a sale pack with its commodity beside the quantity and the old quantity, three bonus items under its
// icon and their extra credits, the old price, discount and countdown; and the best value, a mystery die without an
// icon, whose item shows its picture and name.
TEST_F(StoreScreenshotTest, EntryCells)
{
    // Removed before Load supplies this test's own definitions, which cover the scratchers, gold
    // dice and mystery dice its listings contain.
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    Load({{"USD", "RealMoney", "Dollar", "Dollars", true}, {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
        {"DiamondDazu", "Currency", "Diamond", "Diamonds"},
        {"Scratcher.SuperScratcher", "ScratchersV2", "Super Scratcher", "Super Scratchers"},
        {"VanityDazu.Gold", "VanityDazu", "Gold Dice", "Gold Dice"},
        {"Redeemable.MysteryDazu", "Redeemables", "Mystery Dice", "Mystery Dice"}});
    // Four items: the rolls are the pack's main commodity, and the other three make up the bonus
    // items counted below.
    auto sale = Sku("pack", "USD", 499,
        {Item("BonusRoll", 100), Item("DiamondDazu", 50), Item("VanityDazu.Gold", 1),
            Item("Scratcher.SuperScratcher", 2)},
        "pack", {{"DisplayName", "Barrel of Rolls"}, {"Icon", "BarrelOfRolls"}});
    // The earlier offer held 80 rolls against 100 now, which is where the expected old quantity
    // "80" comes from.
    sale->OriginalListing
        = Sku("was", "USD", 999, {Item("BonusRoll", 80)}, "was", {{"DisplayName", "Barrel of Rolls"}});
    auto bestValue = Sku("best", "USD", 999, {Item("Redeemable.MysteryDazu", 1)}, "best");
    auto front = Front("Main Store", {sale, bestValue});
    front->EndDate = In(30);
    Launch({{"BonusRollStore", front}});
    Store->LocalizedPrices = {{"pack", "$4.99"}, {"was", "$9.99"}, {"best", "$9.99"}};
    InitializePurchasing({"pack", "was", "best"});
    auto& cells = Column();
    auto& layout = cells.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 12;
    // Spare height in the column is not shared out between the two cells.
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = true;
    layout.ChildControlWidth = true;
    auto& skins = World().CreateGameObject("StoreStaticSkins");
    // Kept inactive while the component is added, because StoreStaticSkins reads its list once, in
    // Awake. Were it to wake before the list is assigned, it would log an error and have no
    // default skin. It is switched on before the entry cells are built.
    skins.SetActive(false);
    skins.AddComponent<StoreStaticSkins>()._storeStaticSkins = BuildDefaultStoreSkins();
    skins.SetActive(true);
    auto& first
        = *StoreScreenScene::BuildEntryCell(World(), cells, "Sale").GetComponent<StorefrontEntryViewModelVeoV3>();
    auto& second
        = *StoreScreenScene::BuildEntryCell(World(), cells, "Best").GetComponent<StorefrontEntryViewModelVeoV3>();
    Frames(1);
    first.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*sale)));
    auto best = std::make_shared<StoreListing>(*bestValue);
    // The flag and the name are set on the wrapper, so the SKU in the catalogue keeps its own
    // details.
    best->IsBestValue = true;
    best->DisplayDetails = Details {{"DisplayName", "Mystery Vanity Dice"}};
    second.SetData(engine::Value::Boxed(best));
    Frames(2);
    ASSERT_TRUE(first.ShouldShowLimitedTime());
    ASSERT_EQ(first.BonusItems().size(), 3U);
    ASSERT_EQ(first.OriginalQuantity(), std::optional<std::string>("80"));
    ASSERT_EQ(second.ItemName(), "Mystery Vanity Ruvo");
    ExpectScreen("EntryCells");
}

// The popup store over the lobby, on the main storefront. Its payload offers no rewarded video, so neither of the
// popup's video buttons shows.
TEST_F(StoreScreenshotTest, ThePopupStore)
{
    Launch({{"BonusRollStore",
        Front("Main Store", {Titled(Rolls("r10", 199, 10), "Handful"), Titled(Rolls("r80", 999, 80), "Barrel")})}});
    Store->LocalizedPrices = {{"r10", "$1.99"}, {"r80", "$9.99"}};
    InitializePurchasing({"r10", "r80"});
    auto& stack = World().CreateGameObject("Navigation").AddComponent<RootViewStack>();
    auto& lobby = World().CreateGameObject("Lobby").AddComponent<ViewModel>();
    // The lobby goes on the stack first, so that there is a view beneath the popup.
    stack.Push(&lobby, false, false);
    auto& root = scenes::AddRect(World(), *Canvas, "StorefrontPopup", scenes::Stretch());
    auto& popup = StoreScreenScene::BuildStorefrontPopup(World(), root);
    Frames(1);
    popup.OnLoaded();
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = "BonusRollStore";
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    popup.Show("BonusRollStore");
    // Long frames, so that the transitions end in a few drawn frames.
    FrameInterval = std::chrono::milliseconds(250);
    AdvanceTime(2);
    // The test itself pushes only the lobby, so finding the popup on top shows that opening it
    // placed it on the stack.
    ASSERT_EQ(stack.GetViewModelOnTop(), &popup);
    ExpectScreen("PopupStore");
}

} // namespace
} // namespace ruvo::ui
