/*
 * Checks the store entry cell from outside: a test builds the cell in a scene, binds a listing to
 * it and compares the texts, icon, height, store type and bonus items it then reports. The base
 * fixture supplies the world, canvas and services, and the fixture here adds skins, shared
 * pictures and a commodity manifest. Launch comes first in each test, then a frame for the new
 * cell, then SetData. Later changes reach a cell through raised domain events, elapsed time or
 * taps, so these tests also cover what happens without a second SetData.
 */
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"

#include "core/economy/InventoryItem.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "platform/ui/EventSystem.h"
#include "services/economy/InventoryEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/theming/StaticImages.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Stands for a scratcher service that exists but holds no scratchers. The icon test needs only its
// presence in the service registry, so presenting does nothing.
class NoScratchers final : public IScratchersV2Manager {
public:
    std::int32_t ScratchersCount() const override { return 0; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t>, bool) override { }
    void GetCurrentScratchers(std::function<void(std::optional<std::vector<std::string>>)> callback) override
    {
        // Answers at once with no list, so a caller that waits for the callback is not left
        // hanging.
        callback(std::nullopt);
    }
};

// A maze whose event is running while its picture is still null, which separates "no event" from
// "event without assets".
class AssetlessMaze final : public IMazeManager {
public:
    bool IsEventStarted() const override { return true; }
    bool IsEventFinished() const override { return false; }
    std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const override { return nullptr; }
};

class StorefrontEntryTest : public StoreCellFixture {
protected:
    void SetUp() override
    {
        StoreCellFixture::SetUp();
        Images = &CommonServiceFactory::GetService<StaticImages>();
        // The skins are set before the component wakes.
        auto& skins = World().CreateGameObject("StoreStaticSkins");
        // The object is switched off before the component is added, because on an active object
        // AddComponent would wake it while its skins are still empty. SetActive(true) below then
        // wakes it with the skins in place.
        skins.SetActive(false);
        skins.AddComponent<StoreStaticSkins>()._storeStaticSkins = BuildDefaultStoreSkins();
        skins.SetActive(true);
        LoadEntryManifest();
    }
    void TearDown() override
    {
        // The service registry is shared by the whole process, so a scratcher or maze service left
        // here would change the icons of later tests. This also runs after tests that registered
        // neither.
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<IMazeManager>();
        StoreCellFixture::TearDown();
    }
    // The names given here surface in the expected texts: "Diamonds" in "+ 5 x Diamonds" and "Gold
    // Dice" in "Gold Dice Vanity Ruvo". "Unknown.Thing" is left out of the manifest on purpose of
    // the first test, which credits it as an unlisted commodity.
    static void LoadEntryManifest()
    {
        CommonServiceFactory::Unregister<economytest::GameCommodityService>();
        Load({{"USD", "RealMoney", "Dollar", "Dollars", true}, {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
            {"DiamondDazu", "DiamondDazu", "Diamond", "Diamonds"}, {"NoAds", "NoAds", "No Ads", "No Ads"},
            {"Scratcher.CommonScratcher", "Scratchers", "Scratcher", "Scratchers"},
            {"VanityDazu.Gold", "VanityDazu", "Gold Dice", "Gold Dice"}});
    }
    // Each call adds another cell to the same world, so references from earlier calls stay usable
    // beside the new one. The best-value mark belongs to the listing, not to the SKU, and is
    // therefore set on the listing before it is bound.
    StorefrontEntryViewModelVeoV3& Entry(const std::shared_ptr<StoreListingSkuDto>& sku, bool isBestValue = false)
    {
        auto& object = StoreScreenScene::BuildEntryCell(World(), *Canvas, "Entry");
        // The new component gets a frame to start before data reaches it.
        Frames(1);
        auto& entry = *object.GetComponent<StorefrontEntryViewModelVeoV3>();
        auto listing = std::make_shared<StoreListing>(*sku);
        listing->IsBestValue = isBestValue;
        entry.SetData(engine::Value::Boxed(listing));
        return entry;
    }
    // A listing counts as on sale once its OriginalListing is set. The argument is changed in
    // place and returned; the original costs the old price and grants 80 rolls.
    static std::shared_ptr<StoreListingSkuDto> OnSale(std::shared_ptr<StoreListingSkuDto> listing, std::int32_t was)
    {
        listing->OriginalListing = Sku("was", "USD", was, {Item("BonusRoll", 80)}, "was");
        return listing;
    }

    StaticImages* Images = nullptr;
};

// Of the five credit lines, the first is the main item, NoAds becomes a flag instead of a bonus
// item, and the scratcher and the unlisted commodity are passed over. Only the 5 diamonds remain.
TEST_F(StorefrontEntryTest, BonusItemsExtraCreditsAndTheStoreTypeComeFromTheLinesAfterTheFirst)
{
    Launch({});
    auto listing = OnSale(Sku("pack", "USD", 499,
                              {Item("BonusRoll", 100), Item("NoAds", 1), Item("DiamondDazu", 5),
                                  Item("Scratcher.CommonScratcher", 1), Item("Unknown.Thing", 2)},
                              "pack", {{"DisplayName", "Barrel of Rolls Deluxe"}}),
        999);
    auto& entry = Entry(listing);
    ASSERT_EQ(entry.BonusItems().size(), 1U);
    EXPECT_EQ(entry.BonusItems()[0]->CommodityKey, "DiamondDazu");
    EXPECT_TRUE(entry.IsRemoveAds());
    EXPECT_FALSE(entry.ShouldShowNoAdsText());
    EXPECT_EQ(entry.ExtraCredits(), "+ 5 x Diamonds");
    EXPECT_EQ(entry.FormatedDiamondsValue(), std::optional<std::string>("+5"));
    EXPECT_EQ(entry.GetStoreType(), StoreType::SaleSingle);
    EXPECT_TRUE(entry.IsOneCommodityLayout());
    EXPECT_EQ(
        entry.Bonus1Sprite().TryGet<std::string>() ? *entry.Bonus1Sprite().TryGet<std::string>() : "", "DiamondDazu");
    // An index past the last bonus item gives 0 rather than failing.
    EXPECT_EQ(entry.Bonus2Number(), 0);
    EXPECT_TRUE(entry.HaveNoAdsAndMoreBonus());
    // The plus text depends on the bonus item only while the no-ads text shows; here that text is
    // hidden, so the plus text shows regardless.
    EXPECT_TRUE(entry.ShouldShowPlusText());
    // On sale, the name is the original's: its own display details carry none, so its name.
    EXPECT_EQ(entry.DisplayName(), "was");
    EXPECT_EQ(entry.Quantity(), "100");
    EXPECT_EQ(entry.OriginalQuantity(), std::optional<std::string>("80"));
    // The price falls from 999 to 499, and 500 / 999 is about 50.05%; the exact comparison expects
    // the whole number 50.
    EXPECT_EQ(entry.DiscountedValue(), 50);
    EXPECT_EQ(entry.DiscountedTextValue(), "50% Discount");
    // This has to stop the test on failure, since the next check dereferences the skin.
    ASSERT_NE(entry.Skin(), nullptr) << "the sale skin";
    EXPECT_EQ(entry.EntryTextColor(), entry.Skin()->textColor);
    EXPECT_EQ(entry.AppliedHeight(), static_cast<float>(entry._expandedEntryHeight))
        << "a sale with a bonus item has the expanded height";
}

TEST_F(StorefrontEntryTest, NamesBannersSavingsAndPricesFollowTheListing)
{
    Launch({});
    auto& named = Entry(Sku("rolls", "USD", 199, {Item("BonusRoll", 10)}, "rolls",
        {{"DisplayName", "Handful of Rolls"}, {"IsFeaturedItem", "TRUE"}}));
    EXPECT_EQ(named.ListingName(), "Handful");
    EXPECT_EQ(named.ListingNameType(), "of Rolls");
    // The detail is written "TRUE" in capitals, so the flag must not depend on lower case.
    EXPECT_TRUE(named.IsFeaturedItem());
    EXPECT_EQ(named.GetStoreType(), StoreType::SaleMultiple) << "a featured item without bonus items";
    EXPECT_EQ(named.LocalizedPrice(), "Loading") << "before purchasing has started";
    EXPECT_EQ(named.DisplayPrice(), "Loading");
    // A listing priced in dollars has no price in rolls, which is why DisplayPrice falls back to
    // the localized one.
    EXPECT_EQ(named.BonusRollsPrice(), "-");

    struct Case {
        float PercentBonus;
        std::optional<std::string> Savings;
    };
    // The same cell is bound again for each case, so a new listing must replace the savings of the
    // old one. A bonus of 0.01 gives no text and 0.25 gives "25%"; the cut-off between them is not
    // pinned down here.
    for (const auto& c : {Case {0.01F, std::nullopt}, Case {0.25F, "25%"}}) {
        auto listing = std::make_shared<StoreListing>(*Rolls("r", 199, 10));
        listing->PercentBonus = c.PercentBonus;
        named.SetData(engine::Value::Boxed(listing));
        EXPECT_EQ(named.SavingsText(), c.Savings) << c.PercentBonus;
    }

    auto& best = Entry(Rolls("best", 999, 80), true);
    EXPECT_TRUE(best.ShouldShowBestValueBanner());
    EXPECT_FALSE(best.ShouldShowLimitedTimeBanner());
    // This listing is on sale, best value and has its own text all at once. The text wins over
    // both fixed banners; without it the limited-time banner would win over best value.
    auto& bannered
        = Entry(OnSale(Sku("b", "USD", 99, {Item("BonusRoll", 1)}, "b", {{"BannerText", "Hot"}}), 199), true);
    EXPECT_TRUE(bannered.ShouldBannerTextShow());
    EXPECT_FALSE(bannered.ShouldShowLimitedTimeBanner());
    EXPECT_FALSE(bannered.ShouldShowBestValueBanner());
    auto& rolls = Entry(Sku("cheap", "BonusRoll", 0, {Item("DiamondDazu", 3)}));
    EXPECT_TRUE(rolls.CostsBonusRolls());
    // A price of zero rolls is still a price in rolls, shown as "0" and not as the "-" of a dollar
    // listing.
    EXPECT_EQ(rolls.DisplayPrice(), "0");
    EXPECT_EQ(rolls.GetStoreType(), StoreType::Normal);
    EXPECT_EQ(rolls.AppliedHeight(), 170.0F);
}

TEST_F(StorefrontEntryTest, TheIconFollowsTheIconDetailAndTheScratcherAndMazeServices)
{
    Launch({});
    auto& rolls = Entry(Sku("r", "USD", 99, {Item("BonusRoll", 1)}, "r", {{"Icon", "BarrelOfRolls"}}));
    EXPECT_EQ(rolls.IconSprite(), Images->BarrelOfRollsSprite);
    auto& unknown = Entry(Sku("u", "USD", 99, {Item("BonusRoll", 1)}, "u", {{"Icon", "Nothing"}}));
    EXPECT_EQ(unknown.IconSprite(), nullptr);

    // The maze service is registered before the cell is bound, because binding is when the icon is
    // chosen.
    CommonServiceFactory::Register<IMazeManager>(std::make_shared<AssetlessMaze>());
    auto& maze = Entry(Sku("m", "USD", 99, {Item("BonusRoll", 1)}, "m", {{"Icon", "MazeSmall"}}));
    EXPECT_EQ(maze.IconSprite(), nullptr) << "the maze's assets are not ready";

    auto own = std::make_shared<uikit::Sprite>();
    auto& object = StoreScreenScene::BuildEntryCell(World(), *Canvas, "Scratchers");
    auto& scratchers = *object.GetComponent<StorefrontEntryViewModelVeoV3>();
    // The cell's own sprite is a fresh object, so comparing pointers tells it from the shared
    // picture. The Entry helper binds at once, so this cell is built by hand to set the sprite
    // first.
    scratchers._scratchersSmallSuperSprite = own;
    Frames(1);
    scratchers.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(
        *Sku("s", "USD", 99, {Item("Scratcher.SuperScratcher", 1)}, "s", {{"Icon", "SuperScratcher"}}))));
    EXPECT_EQ(scratchers.IconSprite(), Images->ScratchersV2SmallSprite) << "no second-generation scratchers yet";
    CommonServiceFactory::Register<IScratchersV2Manager>(std::make_shared<NoScratchers>());
    // The event must follow the registration: on hearing it the cell chooses its icon again,
    // without a new SetData, and has to find the service by then.
    DomainEvents::Raise(ScratchersV2ReadyEvent {});
    EXPECT_EQ(scratchers.IconSprite(), own);
}

TEST_F(StorefrontEntryTest, TheMainStorefrontsSaleCountsDownAndTheHeightFollowsTheSaleAndTheNoAdsItem)
{
    auto front = Front("Main", {Rolls("r", 199, 10)});
    // 2.5 seconds is long enough for the cell to be built and checked during the countdown, and
    // short enough for the 4 seconds advanced below to pass the end. The date is set before Launch
    // receives the storefront.
    front->EndDate = ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromSeconds(2.5);
    Launch({{"BonusRollStore", front}});
    auto& sale = Entry(OnSale(Sku("sale", "USD", 99, {Item("BonusRoll", 10)}, "sale"), 199));
    EXPECT_TRUE(sale.ShouldShowTimer());
    EXPECT_TRUE(sale.ShouldShowLimitedTime());
    EXPECT_TRUE(sale.IsCountingDown());
    EXPECT_EQ(sale.AppliedHeight(), 210.0F) << "a sale with its countdown and no bonus";
    AdvanceTime(4);
    EXPECT_FALSE(sale.ShouldShowTimer());
    EXPECT_FALSE(sale.IsCountingDown());
    EXPECT_EQ(sale.AppliedHeight(), 170.0F) << "the countdown ended: the plain height again";

    auto& plain = Entry(Rolls("plain", 199, 10));
    // 150 differs from the 170 in use, so the height shows which of the two fields was applied
    // when the event arrives.
    plain._normalEntryHeight = 150;
    InventoryItemUpdatedEvent gained;
    gained.InventoryItem = std::make_shared<InventoryItem>();
    gained.InventoryItem->CommodityKey = "NoAds";
    gained.InventoryItem->Quantity = 1;
    gained.PreviousQuantity = 0;
    DomainEvents::Raise(gained);
    EXPECT_EQ(plain.AppliedHeight(), 170.0F) << "a listing without no-ads keeps the height with ads";
    auto& removing = Entry(Sku("noads", "USD", 299, {Item("BonusRoll", 5), Item("NoAds", 1)}, "noads"));
    removing._normalEntryHeight = 150;
    // Raised a second time because this cell did not exist at the first. Its listing credits
    // NoAds, so owning that item moves it to the normal height, unlike the plain cell.
    DomainEvents::Raise(gained);
    EXPECT_EQ(removing.AppliedHeight(), 150.0F);
}

TEST_F(StorefrontEntryTest, ATappedBonusItemHandsItsVanityNameToTheStoreScreen)
{
    Launch({});
    auto& root = scenes::AddRect(World(), *Canvas, "Store", scenes::Stretch());
    auto& screen = StoreScreenScene::BuildStorefront(World(), root, false);
    Frames(1);
    // The cell is built under the same root as the storefront, since it hands the tapped item to
    // the screen that encloses it.
    auto& object = StoreScreenScene::BuildEntryCell(World(), root, "Entry");
    Frames(1);
    auto& entry = *object.GetComponent<StorefrontEntryViewModelVeoV3>();
    entry.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(
        *Sku("dice", "USD", 299, {Item("BonusRoll", 5), Item("VanityDazu.Gold", 1)}, "dice"))));
    entry.EditVanityInfoPopupInfos(0);
    EXPECT_EQ(screen.PopupItemCommodityKey(), "VanityDazu.Gold");
    EXPECT_EQ(screen.PopupItemName(), "Gold Dice Vanity Ruvo");
    // The listing has one bonus item, so index 3 is out of range and the screen keeps what it was
    // given before.
    entry.EditVanityInfoPopupInfos(3);
    EXPECT_EQ(screen.PopupItemCommodityKey(), "VanityDazu.Gold") << "no such bonus item";
}

// The drawn cell's bonus icons: one per bonus item, and a tap hands that item to the store screen, whose vanity
// information opens for a vanity item only.
TEST_F(StorefrontEntryTest, TheDrawnBonusIconsOpenTheVanityInformationOfAVanityItemOnly)
{
    Launch({});
    auto& root = scenes::AddRect(World(), *Canvas, "Store", scenes::Stretch());
    auto& screen = StoreScreenScene::BuildStorefront(World(), root, false);
    Frames(1);
    auto& object = StoreScreenScene::BuildEntryCell(World(), root, "Entry");
    Frames(1);
    auto& entry = *object.GetComponent<StorefrontEntryViewModelVeoV3>();
    entry.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*Sku(
        "dice", "USD", 299, {Item("BonusRoll", 5), Item("DiamondDazu", 10), Item("VanityDazu.Gold", 1)}, "dice"))));
    // The icons are switched on and off by the view, which gets a frame to follow the new listing.
    Frames(1);
    const auto bonus = [&object](const char* name) { return object.Find(std::string("Bonuses/") + name); };
    // All three icons are found even though the third is inactive, and the checks below
    // dereference them, so a missing one has to end the test here.
    ASSERT_TRUE(bonus("Bonus1") && bonus("Bonus2") && bonus("Bonus3"));
    EXPECT_TRUE(bonus("Bonus1")->ActiveInHierarchy());
    EXPECT_TRUE(bonus("Bonus2")->ActiveInHierarchy());
    EXPECT_FALSE(bonus("Bonus3")->ActiveInHierarchy()) << "two bonus items";
    // Sends the click straight to the object's handler, with no pointer position or hit test
    // involved.
    const auto tap = [](engine::GameObject* target) {
        uikit::PointerEventData data;
        uikit::ExecuteEvents::Execute<uikit::IPointerClickHandler>(
            target, [&data](uikit::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    };

    tap(bonus("Bonus1"));
    EXPECT_EQ(screen.PopupItemCommodityKey(), "DiamondDazu");
    // The item is handed over even when it is not a vanity one; only the opening of the popup
    // depends on its kind.
    EXPECT_FALSE(screen.IsVanityInfoPopupActivated()) << "diamonds are no vanity item";
    tap(bonus("Bonus2"));
    EXPECT_EQ(screen.PopupItemCommodityKey(), "VanityDazu.Gold");
    EXPECT_EQ(screen.PopupItemName(), "Gold Dice Vanity Ruvo");
    EXPECT_TRUE(screen.IsVanityInfoPopupActivated());
}

} // namespace
} // namespace ruvo::ui
