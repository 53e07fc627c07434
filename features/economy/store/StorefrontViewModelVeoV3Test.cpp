#include "features/economy/store/StorefrontViewModelVeoV3.h"

#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"
#include "features/economy/store/StorefrontEvents.h"
#include "features/scenes/SceneParts.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "platform/ui/Text.h"
#include "ui/popups/IndeterminateOperation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::ui {
namespace {

using namespace storetest;

// ---- the listings, as one rebuild orders and marks them

struct BuildCase {
    const char* Name;
    std::vector<std::shared_ptr<StoreListingSkuDto>> Listings;
    bool KeepServerOrder;
    bool Descending;
    std::vector<std::string> Order;
    std::vector<float> PercentBonus;
    std::optional<std::string> BestValue;
};

class StoreListingsBuild : public StoreScreenFixture { };

TEST_F(StoreListingsBuild, OrdersByPriceNumbersTypesAndMarksTheBestValue)
{
    const auto diamonds = [](std::string name, std::int32_t price) {
        return Sku(std::move(name), "DiamondDazu", price, {Item("BonusRoll", 5)});
    };
    const std::vector<BuildCase> cases = {
        // 19.9, 16.63 and 12.49 per roll: the most expensive per unit sets the bonus of the others.
        {"worked example", {Rolls("r10", 199, 10), Rolls("r30", 499, 30), Rolls("r80", 999, 80)}, false, true,
            {"r80", "r30", "r10"}, {0.59F, 0.19F, 0}, "r80"},
        {"ascending", {Rolls("r30", 499, 30), Rolls("r80", 999, 80), Rolls("r10", 199, 10)}, false, false,
            {"r10", "r30", "r80"}, {0, 0.19F, 0.59F}, "r80"},
        {"equal prices keep the server's order", {Rolls("a", 499, 5), Rolls("b", 199, 5), Rolls("c", 499, 5)}, false,
            true, {"a", "c", "b"}, {0, 0, 1.5F}, "b"},
        {"scratchers keep the server's order", {Rolls("cheap", 199, 10), Rolls("dear", 999, 80)}, true, true,
            {"cheap", "dear"}, {0, 0.59F}, "dear"},
        {"in-game currency has no cost", {diamonds("d1", 50), diamonds("d2", 100)}, false, true, {"d2", "d1"}, {0, 0},
            std::nullopt},
        {"a single real-money listing", {Rolls("only", 499, 5)}, false, true, {"only"}, {0}, "only"},
        // No rolls credited (no cost at all) and a free real-money listing (a cost of 0) are passed over.
        {"zero credit and zero price", {Rolls("none", 499, 0), Rolls("free", 0, 5), Rolls("r5", 499, 5)}, false, true,
            {"none", "r5", "free"}, {0, 0, 0}, "r5"},
    };
    for (const auto& c : cases) {
        const auto built = StorefrontViewModelVeoV3::BuildListings(c.Listings, c.KeepServerOrder, c.Descending, false);
        ASSERT_EQ(Names(built.Listings), c.Order) << c.Name;
        for (std::size_t i = 0; i < built.Listings.size(); ++i) {
            const auto& listing = *built.Listings[i];
            EXPECT_EQ(listing.OrdinalIndex, static_cast<std::int32_t>(i)) << c.Name;
            EXPECT_EQ(listing.StoreType, std::optional<std::string>("main")) << c.Name;
            EXPECT_NEAR(listing.PercentBonus, c.PercentBonus[i], 1e-5) << c.Name << " " << c.Order[i];
            EXPECT_EQ(listing.IsBestValue, c.BestValue == listing.Name) << c.Name << " " << c.Order[i];
            EXPECT_FALSE(std::isnan(listing.PercentBonus) || std::isinf(listing.PercentBonus)) << c.Name;
        }
    }
}

TEST_F(StoreListingsBuild, NewListingsPerRebuildTheScratcherKeysInFirstOrderAndThePopupType)
{
    const StorefrontsManager::Listings listings = {
        Sku("mega", "DiamondDazu", 100, {Item("Scratcher.MegaScratcher", 1), Item("BonusRoll", 2)}),
        Sku("mix", "DiamondDazu", 50, {Item("Scratcher.CommonScratcher", 3), Item("Scratcher.MegaScratcher", 1)}),
    };
    const auto first = StorefrontViewModelVeoV3::BuildListings(listings, true, true, true);
    const auto second = StorefrontViewModelVeoV3::BuildListings(listings, true, true, true);
    EXPECT_EQ(first.CommodityListingOrder,
        (std::vector<std::string> {"Scratcher.MegaScratcher", "Scratcher.CommonScratcher"}));
    EXPECT_NE(first.Listings[0].get(), second.Listings[0].get());
    EXPECT_TRUE(StoreListingComparer().Equals(first.Listings[0].get(), second.Listings[0].get()));
    EXPECT_EQ(first.Listings[1]->StoreType, std::optional<std::string>("popup"));
}

// ---- the screen over the catalogue

class StorefrontScreenTest : public StoreScreenFixture {
protected:
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        Listen(Left);
        Listen(Operations);
    }

    StorefrontViewModelVeoV3& Build(bool main = false)
    {
        auto& canvas = scenes::AddScreenCanvas(World(), "Store Canvas", 10);
        auto& screen = StoreScreenScene::BuildStorefront(
            World(), scenes::AddRect(World(), canvas.GetGameObject(), "Storefront", scenes::Stretch()), main);
        Frames(1);
        screen.OnLoaded();
        return screen;
    }

    static StorefrontsManager::Mappings Catalogue()
    {
        return {
            {"BonusRollStore",
                Front("Main Store",
                    {Rolls("r10", 199, 10), Rolls("r80", 999, 80),
                        Sku("noads", "USD", 299, {Item("NoAds", 1), Item("BonusRoll", 5)}, "noads")})},
            {"ScratchersStore",
                Front("Scratchers",
                    {Sku("common", "DiamondDazu", 20, {Item("Scratcher.CommonScratcher", 1)}),
                        Sku("rez", "DiamondDazu", 90, {Item("Scratcher.REZ-Scratcher", 1)}),
                        Sku("both", "DiamondDazu", 60,
                            {Item("Scratcher.REZ-Scratcher", 1), Item("Scratcher.MegaScratcher", 1)})})},
            {"Empty", Front("Nothing", {})},
        };
    }

    static std::vector<std::string> NamesIn(const engine::Value& value)
    {
        std::vector<std::string> names;
        for (const auto& element : *value.AsSequence())
            names.push_back((*element.TryGet<std::shared_ptr<StoreListing>>())->Name.value_or("?"));
        return names;
    }

    std::vector<LeftStoreWithoutPurchasingEvent> Left;
    std::vector<IndeterminateOperationChangedEvent> Operations;
};

TEST_F(StorefrontScreenTest, AStorefrontWithNothingToShowFallsBackToTheMainStorefront)
{
    Launch(Catalogue());
    auto& screen = Build();
    for (const char* storefront : {"Empty", "Gameboard"}) {
        screen.Show("ScratchersStore");
        ASSERT_TRUE(screen.ShowNewScratchersStore());
        screen.Show(storefront);
        EXPECT_EQ(screen.Storefront(), "BonusRollStore") << storefront;
        EXPECT_FALSE(screen.ShowNewScratchersStore()) << storefront;
        EXPECT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r80", "noads", "r10"})) << storefront;
    }
}

TEST_F(StorefrontScreenTest, SplitsTheListingsByNoAdsAndByScratcherKindAndEmptiesThePlainListsOnScratchers)
{
    Launch(Catalogue());
    auto& screen = Build();
    screen.Show("BonusRollStore");
    EXPECT_EQ(NamesIn(screen.ListingsWithoutAds()), (std::vector<std::string> {"noads"}));
    EXPECT_EQ(NamesIn(screen.ListingsWithAds()), (std::vector<std::string> {"r80", "r10"}));
    EXPECT_EQ(NamesIn(screen.NonScratcherStoreListings()).size(), 3U);
    EXPECT_FALSE(screen.ShowListingsREZ());

    screen.Show("ScratchersStore");
    EXPECT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"common", "rez", "both"}));
    EXPECT_TRUE(NamesIn(screen.ListingsWithoutAds()).empty());
    EXPECT_TRUE(NamesIn(screen.ListingsWithAds()).empty());
    EXPECT_TRUE(NamesIn(screen.NonScratcherStoreListings()).empty());
    EXPECT_FALSE(screen.NonScratcherStoreListingsBanner());
    EXPECT_EQ(NamesIn(screen.ListingsREZ()), (std::vector<std::string> {"rez", "both"}));
    EXPECT_EQ(NamesIn(screen.ListingsMega()), (std::vector<std::string> {"both"}));
    EXPECT_EQ(NamesIn(screen.ListingsCommon()), (std::vector<std::string> {"common"}));
    EXPECT_FALSE(screen.ShowListingsSuper());
    EXPECT_TRUE(screen.ShowListingsMega());
}

TEST_F(StorefrontScreenTest, TheCatalogueAnnouncingItsStorefrontsRebuildsTheListingsAtOnceOrWhenTheHiddenScreenComesIn)
{
    Launch(Catalogue());
    auto& screen = Build();
    screen.Show("BonusRollStore");
    Storefronts->OverrideListingsForStorefront("BonusRollStore", {Rolls("r10", 199, 10), Rolls("r200", 1999, 200)});
    EXPECT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r200", "r10"}));
    EXPECT_TRUE(screen.CurrentListings()[0]->IsBestValue);

    // Hidden (its page is not shown), it rebuilds when it next comes in.
    screen.GetGameObject().SetActive(false);
    Storefronts->OverrideListingsForStorefront("BonusRollStore", {Rolls("r5", 499, 5)});
    EXPECT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r200", "r10"}));
    screen.GetGameObject().SetActive(true);
    screen.HandleTransitionIn();
    EXPECT_EQ(Names(screen.CurrentListings()), (std::vector<std::string> {"r5"}));
}

TEST_F(StorefrontScreenTest, TheHeaderSaysWhatIsLackingOrTheCallersTitle)
{
    Launch(Catalogue());
    auto& screen = Build();
    screen.Show("BonusRollStore");
    EXPECT_FALSE(screen.ShouldShowAdditionalInfo());
    EXPECT_EQ(screen.AdditionalInfo(), "");
    EXPECT_EQ(screen.TitleText(), "Get More");

    auto lacking = std::make_shared<InsufficientInventoryMessage>();
    lacking->quantity = 1500;
    lacking->commodityKey = "BonusRoll";
    lacking->actionText = "purchase this item";
    screen.Show("BonusRollStore", lacking);
    EXPECT_TRUE(screen.ShouldShowAdditionalInfo());
    const auto sprite = CommodityStringHelper::GetSprite(std::string("BonusRoll")).value_or("");
    EXPECT_EQ(
        screen.AdditionalInfo(), "You need an additional 1,500 " + sprite + " to purchase this item. Get some now!");
    EXPECT_EQ(screen.TitleText(), "Get More");

    auto custom = std::make_shared<CustomDescriptionAndTitleMessage>();
    custom->title = "Out of tickets";
    custom->actionText = "Buy tickets to enter.";
    screen.Show("BonusRollStore", custom);
    EXPECT_EQ(screen.TitleText(), "Out of tickets");
    EXPECT_TRUE(screen.ShouldShowAdditionalInfo());
    EXPECT_EQ(screen.AdditionalInfo(), "Buy tickets to enter.");
    custom->actionText = "";
    EXPECT_FALSE(screen.ShouldShowAdditionalInfo());

    // A plain Show clears the message.
    screen.Show("BonusRollStore");
    EXPECT_EQ(screen.Message(), nullptr);
    EXPECT_EQ(screen.TitleText(), "Get More");
}

TEST_F(StorefrontScreenTest, TheStorefrontCommandsSwitchOnlyToAnotherStorefront)
{
    Launch(Catalogue());
    auto& screen = Build();
    screen.Show("BonusRollStore");
    const auto shown = screen.CurrentListings();
    screen.ShowBonusRolls();
    EXPECT_EQ(screen.CurrentListings(), shown) << "already there: nothing reloads";
    screen.OpenScratchers();
    EXPECT_TRUE(screen.IsOnScratchers());
    screen.ShowMazeCoins(); // the maze coins storefront has nothing: back to the main one
    EXPECT_TRUE(screen.IsOnBonusRolls());

    // A context change to the storefront on display reloads nothing.
    const auto before = screen.CurrentListings();
    DomainEvents::Raise(StorefrontContextChangedEvent {"BonusRollStore", false});
    EXPECT_EQ(screen.CurrentListings(), before);
    DomainEvents::Raise(StorefrontContextChangedEvent {"ScratchersStore", true});
    EXPECT_TRUE(screen.IsOnScratchers());

    // The vanity popup only toggles for a vanity item.
    screen.ToggleVanityInfoPopup();
    EXPECT_FALSE(screen.IsVanityInfoPopupActivated());
    screen.SetVanityInfoPopupInfos("BonusRoll", "Bonus Roll");
    screen.ToggleVanityInfoPopup();
    EXPECT_FALSE(screen.IsVanityInfoPopupActivated());
    screen.SetVanityInfoPopupInfos("VanityDazu.Gold", "Gold Dice");
    screen.ToggleVanityInfoPopup();
    EXPECT_TRUE(screen.IsVanityInfoPopupActivated());
    EXPECT_EQ(screen.PopupItemName(), "Gold Dice");
    screen.Show("BonusRollStore");
    EXPECT_FALSE(screen.IsVanityInfoPopupActivated()) << "showing closes it";

    // Dismiss runs the payload's callback once and forgets the payload.
    int dismissed = 0;
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = "BonusRollStore";
    payload->OnDismiss = [&dismissed] { ++dismissed; };
    screen.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    EXPECT_TRUE(screen.IsPopup());
    screen.Dismiss();
    screen.Dismiss();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(screen.IsPopup());
}

TEST_F(StorefrontScreenTest, LeavingWithoutABuyTapIsReportedOncePerLeaveAndNotAfterATap)
{
    Launch(Catalogue());
    auto& screen = Build();
    screen.Show("BonusRollStore");
    screen.HandleTransitionOut();
    screen.HandleTransitionOut(); // the page's transition out follows the screen's own
    ASSERT_EQ(Left.size(), 1U);
    EXPECT_EQ(Left[0].StorefrontName, "Main Store");
    EXPECT_EQ(Left[0].Context, "BonusRollStore");
    EXPECT_EQ(Left[0].StoreType, "main");

    screen.HandleTransitionIn();
    screen.ClickBuyListing();
    screen.HandleTransitionOut();
    EXPECT_EQ(Left.size(), 1U) << "a buy tap was made";

    // Shown again as a popup: the flag is cleared and the type is the popup's.
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = "ScratchersStore";
    screen.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    screen.Show("ScratchersStore");
    EXPECT_FALSE(screen.HasAttemptedToPurchase());
    screen.HandleTransitionOut();
    ASSERT_EQ(Left.size(), 2U);
    EXPECT_EQ(Left[1].StorefrontName, "Scratchers");
    EXPECT_EQ(Left[1].StoreType, "popup");
}

TEST_F(StorefrontScreenTest, AStoreShownBeforePurchasingIsReadyListsAtOnceAndAgainWithPrices)
{
    Launch(Catalogue());
    Store->LocalizedPrices = {{"r10", "1,99 €"}, {"r80", "9,99 €"}, {"noads", "2,99 €"}};
    auto& screen = Build(true);
    // The main store lists at once, without blocking input.
    ASSERT_EQ(screen.CurrentListings().size(), 3U);
    EXPECT_TRUE(screen.IsWaitingForPurchasing());
    screen.Show("BonusRollStore");
    Frames(4);
    EXPECT_TRUE(Operations.empty()) << "no busy indicator while purchasing starts";
    const auto early = screen.CurrentListings();
    const auto prices = [&screen] {
        std::vector<std::string> texts;
        auto* list = screen.GetGameObject().Find("Listings/NonScratcherListings");
        for (auto* cell : list->GetComponentsInChildren<StorefrontEntryViewModelVeoV3>())
            texts.push_back(cell->GetGameObject().Find("Buy/Price")->GetComponent<uikit::Text>()->GetText());
        return texts;
    };
    EXPECT_EQ(prices(), (std::vector<std::string> {"Loading", "Loading", "Loading"}));

    InitializePurchasing({"r10", "r80", "noads"});
    Frames(3);
    EXPECT_FALSE(screen.IsWaitingForPurchasing());
    const auto ready = screen.CurrentListings();
    ASSERT_EQ(Names(ready), Names(early));
    EXPECT_NE(ready[0].get(), early[0].get()) << "rebuilt once purchasing is ready";
    EXPECT_EQ(prices(), (std::vector<std::string> {"9,99 €", "2,99 €", "1,99 €"}));
}

} // namespace
} // namespace ruvo::ui
