/*
 * Exercises the first-generation store by building it in a headless scene, driving its public
 * methods and comparing its listings, header, earn buttons and raised events with expected values.
 * The fixture launches a catalogue, builds a store of the wanted form and records the domain
 * events, toasts and ad SDK calls that the store causes. Order matters in a test: the catalogue is
 * launched first, then the scripted ads manager where one is used, then the store, which has no
 * storefront until a Show, a storefront command or a context event gives it one. SDK calls and
 * events accumulate over a test, so many checks compare against a count taken just before the
 * step.
 */
#include "features/economy/store/StorefrontViewModel.h"

#include "features/ads/AdsTestSupport.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StoreEarlierScenes.h"
#include "features/economy/store/StorefrontScratcherGroupViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "services/ads/AdsEvents.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

// A real-money listing of `rolls` bonus rolls for `cents`, with a name.
std::shared_ptr<StoreListingSkuDto> Pack(std::string name, std::int32_t cents, std::int32_t rolls)
{
    return Rolls(std::move(name), cents, rolls);
}

// Shared setup of the store tests. Each recorded event type has its own vector, filled from SetUp
// on, so a test can check how many events a step raised as well as their contents.
class FirstGenerationStoreTest : public StoreCellFixture {
protected:
    // The base fixture goes first, because the type registration and the listeners build on what
    // it prepares. The store's types must be registered before Store() builds a scene from them.
    void SetUp() override
    {
        StoreCellFixture::SetUp();
        StoreEarlierScenes::RegisterTypes(engine::TypeRegistry::Shared());
        Listen(Left);
        Listen(Finished);
        Listen(Taps);
        Listen(Toasts);
    }
    // The ads manager is unregistered before the base fixture takes the rest down, so it does not
    // stay in the global service factory for the next test. This runs for tests that never called
    // Ads() too.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ads::AdsManager>();
        StoreCellFixture::TearDown();
    }

    // Builds a store of the given form under its own root, runs one frame and then sends the
    // scene's loaded notification by hand. Nothing is shown yet. Each call adds another store and
    // leaves earlier ones alive, which lets a test compare two forms side by side.
    StorefrontViewModel& Store(StoreEarlierScenes::FirstGeneration kind, bool main = false)
    {
        auto& root = scenes::AddRect(World(), *Canvas, "Store", scenes::Stretch());
        auto& store = StoreEarlierScenes::BuildStorefront(World(), root, kind, main);
        Frames(1);
        store.OnLoaded();
        return store;
    }
    // Adds an ads manager whose video availability the test dictates, then reports the SDK as
    // ready. Availability is set before any frame runs, so the manager never starts with another
    // value. The tests call this before Store(), and the returned reference lets them query or
    // change the manager later.
    ads::testing::ScriptedAvailabilityAdsManager& Ads(bool videoAvailable)
    {
        auto& adverts = ads::testing::AddAdsManager(World(), Sdk);
        adverts.VideoAvailable = videoAvailable;
        Frames(2);
        ads::testing::SdkReady(*Sdk);
        Frames(1);
        return adverts;
    }
    // Counts the calls of that name since the test began, not since the last check, so a test that
    // wants the effect of one step takes the count before it.
    std::size_t SdkCalls(const std::string& name) const { return Sdk->CallsNamed(name).size(); }
    // One storefront for each of the three the store can switch between. The main one has two
    // real-money packs, the other two a single DiamondDazu listing each. There is deliberately no
    // "Gameboard" entry, which the fallback test relies on.
    static StorefrontsManager::Mappings Catalogue()
    {
        return {{"BonusRollStore", Front("Main Store", {Pack("r10", 199, 10), Pack("r80", 999, 80)})},
            {"ScratchersStore",
                Front("Scratchers", {Sku("common", "DiamondDazu", 20, {Item("Scratcher.CommonScratcher", 1)})})},
            {"MazeCurrencyStore", Front("Maze", {Sku("coins", "DiamondDazu", 20, {Item("Maze.Currency", 10)})})}};
    }

    // Held by the fixture and handed to the ads manager, so a test can both raise SDK events on it
    // and read the calls the manager made.
    std::shared_ptr<sdk::HeadlessAdsManager> Sdk = std::make_shared<sdk::HeadlessAdsManager>();
    std::vector<LeftStoreWithoutPurchasingEvent> Left;
    std::vector<StorefrontFinishedWatchingIncentivizedVideo> Finished;
    std::vector<UXV5AnalyticsEvent> Taps;
    std::vector<TactileFeedbackEvent> Toasts;
};

// Gives 0 for a value that is not a sequence as well as for an empty one, so a check for 0 does
// not tell the two apart.
std::size_t Count(const engine::Value& list)
{
    const auto* elements = list.AsSequence();
    return elements ? elements->size() : 0;
}

// Keeps the listings' order, so a comparison with an expected vector checks which listing got
// which bonus.
std::vector<float> Bonuses(const std::vector<std::shared_ptr<StoreListing>>& listings)
{
    std::vector<float> bonuses;
    for (const auto& listing : listings)
        bonuses.push_back(listing->PercentBonus);
    return bonuses;
}

std::vector<bool> BestValues(const std::vector<std::shared_ptr<StoreListing>>& listings)
{
    std::vector<bool> best;
    for (const auto& listing : listings)
        best.push_back(listing->IsBestValue);
    return best;
}

// ---- the listings

TEST_F(FirstGenerationStoreTest, ListingsKeepTheCatalogueOrderWithTheLiveBonusRules)
{
    // The three expected vectors run parallel to Listings: entry i of each belongs to the listing
    // at position i, as no sorting takes place.
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<StoreListingSkuDto>> Listings;
        std::vector<std::string> Order;
        std::vector<float> PercentBonus;
        std::vector<bool> BestValue;
    };
    // The expected bonus is the reference cost per roll divided by the listing's own, minus one,
    // as a fraction. In the first case "a" costs 200 / 10 = 20 cents a roll and "c" 1000 / 200 =
    // 5, so "c" gets 20 / 5 - 1 = 3, which is 300 percent. The reference itself gets 20 / 20 - 1 =
    // 0.
    const std::vector<Case> cases = {
        // Cost per roll 20, 10, 5: the dearest is the reference; nothing is sorted.
        {"plain", {Pack("a", 200, 10), Pack("b", 500, 50), Pack("c", 1000, 200)}, {"a", "b", "c"}, {0.0F, 1.0F, 3.0F},
            {false, false, true}},
        // Two listings share the highest cost per roll: the first is the reference, both get 0.
        {"tied reference", {Pack("x", 200, 10), Pack("y", 400, 20), Pack("z", 100, 10)}, {"x", "y", "z"},
            {0.0F, 0.0F, 1.0F}, {false, false, true}},
        // Two listings share the greatest bonus: the first of them is the best value.
        {"tied best", {Pack("p", 200, 10), Pack("q", 100, 10), Pack("r", 300, 30)}, {"p", "q", "r"}, {0.0F, 1.0F, 1.0F},
            {false, true, false}},
        // No real money: no bonus, no best value; a free listing costs nothing and gets none.
        {"no real money",
            {Sku("d", "DiamondDazu", 50, {Item("BonusRoll", 10)}), Sku("f", "USD", 0, {Item("BonusRoll", 5)}, "f")},
            {"d", "f"}, {0.0F, 0.0F}, {false, false}},
    };
    // Starts with an empty catalogue, since each case supplies its own storefront.
    Launch({});
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The catalogue must be replaced before Show, which is what builds the listings from it.
        // One store serves every case, so this also checks that nothing of the former case's
        // listings remains.
        Storefronts->UpdateStoreListings({{"BonusRollStore", Front("Main Store", c.Listings)}});
        store.Show("BonusRollStore");
        EXPECT_EQ(Names(store.CurrentListings()), c.Order);
        const auto bonuses = Bonuses(store.CurrentListings());
        // A fatal check, because the loop below indexes the expected vector by the size of the
        // actual one.
        ASSERT_EQ(bonuses.size(), c.PercentBonus.size());
        for (std::size_t i = 0; i < bonuses.size(); ++i)
            EXPECT_NEAR(bonuses[i], c.PercentBonus[i], 1e-4F) << i;
        EXPECT_EQ(BestValues(store.CurrentListings()), c.BestValue);
        // The ordinal must equal the position in the catalogue, and a page, unlike a popup, stamps
        // its listings with the "main" store type.
        for (std::size_t i = 0; i < store.CurrentListings().size(); ++i) {
            EXPECT_EQ(store.CurrentListings()[i]->OrdinalIndex, static_cast<std::int32_t>(i));
            EXPECT_EQ(store.CurrentListings()[i]->StoreType, std::optional<std::string>("main"));
        }
    }
}

TEST_F(FirstGenerationStoreTest, ScratcherListingsFillTheirKindsAndOneListingCanBeInTwo)
{
    // Holds two scratcher kinds at once, so it must appear under both Super and Mega and add two
    // keys to the commodity order.
    auto both
        = Sku("both", "DiamondDazu", 90, {Item("Scratcher.SuperScratcher", 2), Item("Scratcher.MegaScratcher", 1)});
    auto rez = Sku("rez", "DiamondDazu", 90, {Item("Scratcher.REZ-Scratcher", 1)});
    auto common = Sku("common", "DiamondDazu", 20, {Item("Scratcher.CommonScratcher", 1)});
    Launch({{"BonusRollStore", Front("Main Store", {Pack("r10", 199, 10)})},
        {"ScratchersStore", Front("Scratchers", {both, rez, common})}});
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Popup);
    store.Show("ScratchersStore");
    // The keys come in the order in which the listings first mention them: "both" gives Super and
    // then Mega, "rez" gives REZ and "common" gives Common. The scene's scratcher groups follow
    // this order.
    EXPECT_EQ(store.CurrentCommodityListingOrder(),
        (std::vector<std::string> {"Scratcher.SuperScratcher", "Scratcher.MegaScratcher", "Scratcher.REZ-Scratcher",
            "Scratcher.CommonScratcher"}));
    EXPECT_EQ(Count(store.ListingsSuper()), 1U);
    EXPECT_EQ(Count(store.ListingsMega()), 1U) << "the same listing in both groups";
    EXPECT_TRUE(
        store.ShowListingsREZ() && store.ShowListingsSuper() && store.ShowListingsMega() && store.ShowListingsCommon());
    // On the scratcher storefront the remove-ads split and the non-scratcher list are empty even
    // though three listings are loaded, so a listing is not drawn both there and in its scratcher
    // group.
    EXPECT_TRUE((Count(store.ListingsWithAds()) == 0));
    EXPECT_TRUE((Count(store.ListingsWithoutAds()) == 0));
    EXPECT_TRUE((Count(store.NonScratcherStoreListings()) == 0));
    EXPECT_FALSE(store.NonScratcherStoreListingsBanner());
    EXPECT_EQ(store.CurrentListings()[0]->StoreType, std::optional<std::string>("popup")) << "the popup's kind";

    // The scratcher groups of the scene, one per key in that order, each with its kind's listings.
    Frames(2);
    // The groups appear in the scene some frames after the listings change, hence the frames run
    // before this lookup. The size check after it is fatal because the groups are then indexed.
    const auto groups = store.GetGameObject().GetComponentsInChildren<StorefrontScratcherGroupViewModelVeo>(false);
    ASSERT_EQ(groups.size(), 4U);
    EXPECT_EQ(groups[0]->BannerText(), "Super Scratchers");
    EXPECT_EQ(Count(groups[0]->OrderedListings()), 1U);
    // Index 2 is the REZ group, as Super and Mega come before it in the commodity order.
    EXPECT_TRUE(groups[2]->REZBannerActive());

    // On the main storefront the remove-ads split applies and the scratcher kinds are empty.
    Storefronts->UpdateStoreListings({{"BonusRollStore",
        Front("Main Store",
            {Pack("r10", 199, 10), Sku("noads", "USD", 499, {Item("BonusRoll", 30), Item("NoAds", 1)}, "noads")})}});
    // Now "r10" falls on the side without ads removal and "noads", which also carries rolls, on
    // the other: the NoAds item alone decides the side.
    store.Show("BonusRollStore");
    EXPECT_EQ(Count(store.ListingsWithoutAds()), 1U);
    EXPECT_EQ(Count(store.ListingsWithAds()), 1U);
    EXPECT_FALSE(store.ShowListingsCommon());
}

TEST_F(FirstGenerationStoreTest, AStorefrontWithoutListingsFallsBackToTheMainOne)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    // This name is not in the catalogue. The store must take over the main storefront's name as
    // well as its listings, since its title and earn buttons are chosen by the current name.
    store.Show("Gameboard");
    EXPECT_EQ(store.Storefront(), "BonusRollStore");
    EXPECT_EQ(Names(store.CurrentListings()), (std::vector<std::string> {"r10", "r80"}));
}

TEST_F(FirstGenerationStoreTest, ShowingBuildsAtOnceAndAgainOncePurchasingIsReady)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    store.Show("BonusRollStore");
    EXPECT_EQ(store.CurrentListings().size(), 2U) << "no waiting for purchasing, no busy indicator";
    EXPECT_EQ(OpenOperations(), 0U);
    // Holding the pointer keeps the old listing alive, so a rebuilt one cannot be given the same
    // address and the inequality below really proves a rebuild.
    const auto first = store.CurrentListings()[0];
    // Purchasing becomes ready only after the store has been shown. The frames that follow give
    // the waiting routine the chance to notice it and build the listings again.
    InitializePurchasing({"r10", "r80"});
    Frames(2);
    ASSERT_EQ(store.CurrentListings().size(), 2U);
    EXPECT_NE(store.CurrentListings()[0], first) << "built again with the prices";
}

// ---- header and commands

TEST_F(FirstGenerationStoreTest, TheHeaderShowsTheMessageOfTheShowing)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    store.Show("BonusRollStore");
    EXPECT_FALSE(store.ShouldShowAdditionalInfo());
    // TitleText and Title are separate properties with different values. A custom message, further
    // down, replaces the first.
    EXPECT_EQ(store.TitleText(), "Get More");
    EXPECT_EQ(store.Title(), "Title");

    // A shortfall message makes the store compose the sentence itself: the quantity with a
    // thousands separator, so 1500 reads "1,500", then the commodity, then the action text after
    // "to".
    auto lacking = std::make_shared<InsufficientInventoryMessage>();
    lacking->quantity = 1500;
    lacking->commodityKey = "BonusRoll";
    lacking->actionText = "enter the tournament";
    store.Show("BonusRollStore", lacking);
    EXPECT_TRUE(store.ShouldShowAdditionalInfo());
    // Position 0 means that the text starts with this phrase. The commodity's name in the middle
    // is left unchecked.
    EXPECT_EQ(store.AdditionalInfo().find("You need an additional 1,500 "), 0U) << store.AdditionalInfo();
    EXPECT_NE(store.AdditionalInfo().find(" to enter the tournament. Get some now!"), std::string::npos);

    // Unlike the shortfall message, a custom one supplies the title, and its action text is shown
    // word for word.
    auto custom = std::make_shared<CustomDescriptionAndTitleMessage>();
    custom->title = "Out of rolls";
    custom->actionText = "Buy some to keep playing";
    store.Show("BonusRollStore", custom);
    EXPECT_EQ(store.TitleText(), "Out of rolls");
    EXPECT_EQ(store.AdditionalInfo(), "Buy some to keep playing");

    store.Show("BonusRollStore");
    EXPECT_EQ(store.Message(), nullptr) << "a new showing clears the message";
}

TEST_F(FirstGenerationStoreTest, LeavingWithoutBuyingIsReportedAtEachLeaveAndOncePerLeave)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Popup);
    store.Show("BonusRollStore");
    // One transition in followed by two transitions out must give one event: the first leave
    // clears the shown state, so the second finds nothing to report.
    store.HandleTransitionIn();
    store.HandleTransitionOut();
    store.HandleTransitionOut(); // a second path out of the same leave
    ASSERT_EQ(Left.size(), 1U);
    // Context carries the storefront's key, while StorefrontName carries the display name from the
    // catalogue.
    EXPECT_EQ(Left[0].Context, "BonusRollStore");
    EXPECT_EQ(Left[0].StorefrontName, "Main Store");
    EXPECT_EQ(Left[0].StoreType, "popup");

    // Leaving again after coming back is a second leave; the purchase attempt is cleared only by Show.
    store.HandleTransitionIn();
    store.HandleTransitionOut();
    EXPECT_EQ(Left.size(), 2U);

    store.Show("BonusRollStore");
    // Show counts as being shown even without a transition in, so the leave below would be
    // reported were it not for this tap. The tap must come after Show, which clears an earlier
    // purchase attempt.
    store.ClickBuyListing();
    store.HandleTransitionOut();
    EXPECT_EQ(Left.size(), 2U) << "a buy tap was made";
}

TEST_F(FirstGenerationStoreTest, DismissPopsTheTopViewWhicheverItIs)
{
    Launch(Catalogue());
    auto& under = Under();
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Popup);
    int dismissed = 0;
    // The payload's callback counts how often the popup tells its opener that it was dismissed.
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = "BonusRollStore";
    payload->OnDismiss = [&dismissed] { ++dismissed; };
    // The payload is boxed as a pointer to its base type, and it is set before Show so that the
    // popup already has it when it opens.
    store.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    store.Show("BonusRollStore");
    AdvanceTime(2);
    // Puts a third view on the stack, which now holds the underlying view, the store and this one,
    // from bottom to top.
    auto& over = World().CreateGameObject("Over").AddComponent<ViewModel>();
    Stack->Push(&over, true, true);
    AdvanceTime(2);
    store.Dismiss();
    AdvanceTime(2);
    // The first Dismiss removed the view above the store, yet it still ran the store's payload
    // callback and dropped the payload. The second one removes the store itself, and the count
    // stays at 1 because no payload is left to notify.
    EXPECT_EQ(Stack->GetViewModelOnTop(), &store) << "the view on top went, not the store";
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(store.PopupPayload(), nullptr);
    store.Dismiss();
    AdvanceTime(2);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &under);
    EXPECT_EQ(dismissed, 1) << "the payload was forgotten";
}

TEST_F(FirstGenerationStoreTest, StorefrontCommandsAndTheVanityPopup)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    store.Show("BonusRollStore");
    // A copy of the pointers, so the comparison below fails if the listings are rebuilt, even with
    // equal contents.
    const auto listings = store.CurrentListings();
    store.ShowBonusRolls();
    EXPECT_EQ(store.CurrentListings(), listings) << "already on the bonus-roll storefront: nothing changes";
    store.OpenScratchers();
    EXPECT_EQ(store.Storefront(), "ScratchersStore");
    store.ShowMazeCoins();
    EXPECT_EQ(store.Storefront(), "MazeCurrencyStore");

    // The popup's item is set first, because toggling looks at the item's commodity key:
    // "BonusRoll" leaves the popup closed, while "VanityDazu.Gold" opens it.
    store.SetVanityInfoPopupInfos("BonusRoll", "Bonus Roll");
    store.ToggleVanityInfoPopup();
    EXPECT_FALSE(store.IsVanityInfoPopupActivated()) << "not a vanity item";
    store.SetVanityInfoPopupInfos("VanityDazu.Gold", "Gold Dice");
    store.ToggleVanityInfoPopup();
    EXPECT_TRUE(store.IsVanityInfoPopupActivated());
    EXPECT_EQ(store.PopupItemName(), "Gold Dice");
}

TEST_F(FirstGenerationStoreTest, TheListLayoutFollowsTheStoreContext)
{
    Launch(Catalogue());
    auto& store = Store(StoreEarlierScenes::FirstGeneration::ListPage);
    EXPECT_TRUE(store.ShowListLayout());
    // No Show comes before this, so the event alone must bring the list layout to the storefront.
    DomainEvents::Raise(StorefrontContextChangedEvent {"ScratchersStore", false});
    EXPECT_EQ(store.Storefront(), "ScratchersStore");
    // A second store, never shown, so its storefront is empty and must still be empty after the
    // next context event.
    auto& plain = Store(StoreEarlierScenes::FirstGeneration::Page);
    EXPECT_FALSE(plain.ShowListLayout());
    DomainEvents::Raise(StorefrontContextChangedEvent {"MazeCurrencyStore", false});
    EXPECT_TRUE(plain.Storefront().empty()) << "only the list layout follows the context";
}

// ---- earn buttons

TEST_F(FirstGenerationStoreTest, EarnButtonsFollowTheStorefrontTheAdsAndTheConnection)
{
    Launch(Catalogue());
    Ads(true);
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page);
    struct Case {
        const char* Storefront;
        bool Earn, BonusRollVideo, ScratcherVideo;
    };
    // The same loaded video is offered under a different button on each storefront: the bonus-roll
    // one on the main store, the scratcher one on the scratchers and neither on the maze coins.
    for (const auto& c : {Case {"BonusRollStore", true, true, false}, Case {"ScratchersStore", true, false, true},
             Case {"MazeCurrencyStore", false, false, false}}) {
        store.Show(c.Storefront);
        EXPECT_EQ(store.StoreHasEarnButtons(), c.Earn) << c.Storefront;
        EXPECT_EQ(store.IsIncentivizedVideoAvailable(), c.BonusRollVideo) << c.Storefront;
        EXPECT_EQ(store.ShowScratcherVideoButton(), c.ScratcherVideo) << c.Storefront;
        EXPECT_FALSE(store.IsOfferwallAvailable()) << "no offerwall loaded";
        // The scroll indicator sits higher, at 120 instead of 10, when a video button takes up the
        // bottom of the screen. The condition covers both kinds of video button.
        EXPECT_EQ(store.ScrollIndicatorBottomPosition().Y, c.BonusRollVideo || c.ScratcherVideo ? 120.0F : 10.0F);
    }
    store.Show("BonusRollStore");
    // Going offline must hide the buttons even though the ads manager still says that a video is
    // available. The default event raised later means online and brings them back without another
    // Show.
    ConnectivityChangedEvent offline;
    offline.IsOnline = false;
    DomainEvents::Raise(offline);
    EXPECT_FALSE(store.IsIncentivizedVideoAvailable());
    EXPECT_FALSE(store.IsAnyEarningAvailable());
    EXPECT_EQ(store.ScrollIndicatorBottomPosition().Y, 10.0F);
    DomainEvents::Raise(ConnectivityChangedEvent {});
    EXPECT_TRUE(store.IsIncentivizedVideoAvailable());
}

TEST_F(FirstGenerationStoreTest, OpportunitiesOpenAndCloseAsTheTableSays)
{
    Launch(Catalogue());
    auto& adverts = Ads(true);
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page, true);
    // Transition in on the main storefront: the video reached, the offerwall skipped (none loaded).
    store.HandleTransitionIn();
    EXPECT_EQ(SdkCalls("ShowRewardedOpportunityReached"), 1U);
    EXPECT_EQ(SdkCalls("SkipShowOfferWallOpportunity"), 1U);
    ASSERT_TRUE(store.PendingShowIncentivizedAdPlacement());
    // A video placement joins the screen and the reward context with a dot, here "store" and
    // "BonusRoll".
    EXPECT_EQ(store.PendingShowIncentivizedAdPlacement()->Primary, "store.BonusRoll");

    // With an offerwall loaded and pending, going to the maze coins expires both; back on the bonus rolls both are
    // reported again.
    Sdk->Raise(sdk::AdEvent::Loaded, sdk::AdType::OFFERWALL);
    // Gives the ads manager a frame to take in the SDK's loaded event before its availability is
    // asked.
    Frames(1);
    ASSERT_TRUE(adverts.IsOfferwallAvailable());
    // The first transition in skipped the offerwall, so another is needed to open an opportunity
    // now that one is loaded.
    store.HandleTransitionIn();
    ASSERT_TRUE(store.PendingShowOfferwallPlacement());
    // Offerwall placements are formed differently from video ones: the screen and the storefront's
    // key, joined by an underscore.
    EXPECT_EQ(store.PendingShowOfferwallPlacement()->Primary, "store_BonusRollStore");
    store.ShowMazeCoins();
    EXPECT_EQ(SdkCalls("ShowOfferWallOpportunityExpired"), 1U);
    EXPECT_FALSE(store.PendingShowOfferwallPlacement());
    EXPECT_FALSE(store.PendingShowIncentivizedAdPlacement());
    // Taken after the move to the maze coins, so the check below sees just the report made by
    // returning to the bonus rolls.
    const auto reachedWalls = SdkCalls("ShowOfferWallOpportunityReached");
    store.ShowBonusRolls();
    EXPECT_EQ(SdkCalls("ShowOfferWallOpportunityReached"), reachedWalls + 1);

    // With an offerwall still pending, ShowBonusRolls from the scratchers expires only the video and reports no
    // second offerwall.
    store.OpenScratchers();
    EXPECT_FALSE(store.PendingShowOfferwallPlacement()) << "the scratchers expire the offerwall";
    store.HandleTransitionOut();
    // Baselines for the round trip below. They are taken after the transition out, so what that
    // leave expired is not counted.
    const auto expiredVideos = SdkCalls("ShowRewardedOpportunityExpired");
    const auto expiredWalls = SdkCalls("ShowOfferWallOpportunityExpired");
    store.ShowBonusRolls();
    store.HandleTransitionIn();
    ASSERT_TRUE(store.PendingShowOfferwallPlacement());
    store.OpenScratchers();
    store.ShowBonusRolls();
    EXPECT_GT(SdkCalls("ShowRewardedOpportunityExpired"), expiredVideos);
    EXPECT_GT(SdkCalls("ShowOfferWallOpportunityExpired"), expiredWalls);
    // Neither opening the scratchers nor a transition in there may report an offerwall, so this
    // count must still hold at the end.
    const auto walls = SdkCalls("ShowOfferWallOpportunityReached");
    ASSERT_TRUE(store.PendingShowOfferwallPlacement());
    store.OpenScratchers();
    store.HandleTransitionIn(); // on the scratchers: a video opportunity for Scratcher
    EXPECT_EQ(store.PendingShowIncentivizedAdPlacement()->Primary, "store.Scratcher");
    EXPECT_EQ(SdkCalls("ShowOfferWallOpportunityReached"), walls);

    // Leaving expires what is pending.
    store.HandleTransitionOut();
    EXPECT_FALSE(store.PendingShowIncentivizedAdPlacement());
}

TEST_F(FirstGenerationStoreTest, ShowBonusRollsWithAPendingOfferwallReportsNoSecondOne)
{
    Launch(Catalogue());
    Ads(true);
    Sdk->Raise(sdk::AdEvent::Loaded, sdk::AdType::OFFERWALL);
    auto& store = Store(StoreEarlierScenes::FirstGeneration::Page, true);
    store.Show("MazeCurrencyStore");
    // A pending offerwall from an earlier report on the bonus rolls.
    store.Show("BonusRollStore");
    store.HandleTransitionIn();
    ASSERT_TRUE(store.PendingShowOfferwallPlacement());
    store.Show("MazeCurrencyStore"); // a Show keeps the pending opportunities
    // The offerwall opportunity survived the Show above, whereas ShowMazeCoins would have expired
    // it. These counts isolate what ShowBonusRolls does when it finds one still pending.
    const auto walls = SdkCalls("ShowOfferWallOpportunityReached");
    const auto videosExpired = SdkCalls("ShowRewardedOpportunityExpired");
    store.ShowBonusRolls();
    EXPECT_EQ(SdkCalls("ShowRewardedOpportunityExpired"), videosExpired + 1) << "only the video expired";
    // An absolute count: no offerwall opportunity has expired since the test began.
    EXPECT_EQ(SdkCalls("ShowOfferWallOpportunityExpired"), 0U);
    EXPECT_EQ(SdkCalls("ShowOfferWallOpportunityReached"), walls) << "no second offerwall";
    // The expired video opportunity was replaced by a new one for the bonus rolls.
    EXPECT_TRUE(store.PendingShowIncentivizedAdPlacement());
}

TEST_F(FirstGenerationStoreTest, AnOfferwallTapWithoutOneIgnoresVideosUntilTheNextAnnouncement)
{
    Launch(Catalogue());
    Ads(true);
    auto& store = Store(StoreEarlierScenes::FirstGeneration::ListPage);
    store.Show("BonusRollStore");
    // No offerwall is loaded, but the tap still puts the store into its waiting state, in which
    // the video tap that follows starts nothing. Both taps reach the analytics all the same, as
    // the list layout reports a tap whether or not an ad follows.
    store.VisitOfferwall();
    EXPECT_TRUE(store.IsWaitingForAdToEnd());
    store.WatchVideo();
    EXPECT_EQ(SdkCalls("ShowRewarded"), 0U);
    ASSERT_EQ(Taps.size(), 2U) << "the list layout reports both taps";
    EXPECT_EQ(Taps[0].CardType, "earn_free_button");
    EXPECT_EQ(Taps[1].CardType, "watch_ad_button");
    // An availability announcement ends the waiting state, so video taps count again.
    DomainEvents::Raise(ads::AdsAvailabilityChangedEvent {});
    EXPECT_FALSE(store.IsWaitingForAdToEnd());
    // The service is looked up by its base type. The cast back relies on Ads() having installed
    // the scripted manager.
    static_cast<ads::testing::ScriptedAvailabilityAdsManager&>(
        *CommonServiceFactory::GetServiceIfExists<ads::AdsManager>())
        .VideoAvailable
        = false;
    // With no video available, this tap is no longer ignored but ends as a failed video, which is
    // announced with Success false.
    store.WatchVideo();
    Frames(2);
    ASSERT_EQ(Finished.size(), 1U);
    EXPECT_FALSE(Finished[0].Success);

    auto& plain = Store(StoreEarlierScenes::FirstGeneration::Page);
    plain.Show("BonusRollStore");
    const auto taps = Taps.size();
    plain.WatchVideo();
    EXPECT_EQ(Taps.size(), taps) << "the plain layout reports no taps";
}

TEST_F(FirstGenerationStoreTest, PopupVideosUseThePayloadsPlacementAndTheMazeButtonToasts)
{
    Launch(Catalogue());
    Ads(false);
    Under();
    auto& popup = Store(StoreEarlierScenes::FirstGeneration::Popup);
    // The payload asks for the video button and brings its own placement, which must win over the
    // one made from the screen's name.
    auto payload = std::make_shared<StorefrontPopupDto>();
    payload->Context = "BonusRollStore";
    payload->ShowIncentivizedAdButton = true;
    payload->AdPlacement = sdk::Placement("gameboard.BonusRoll");
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(payload)));
    EXPECT_TRUE(popup.ShowIncentivizedAdButton());
    EXPECT_EQ(popup.ChosenPlacement(ads::IncentivizedVideoContext::BonusRoll, "store").Primary, "gameboard.BonusRoll");
    popup.Show("BonusRollStore");
    AdvanceTime(2);
    popup.WatchIncentivizedBonusRollsAd();
    Frames(2);
    ASSERT_EQ(Finished.size(), 1U);
    EXPECT_FALSE(Finished[0].Success);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup) << "a failed video dismisses nothing";
    // The popup keeps the same payload object, so a change made here after SetData takes effect. A
    // none placement counts as no placement, and the choice falls back to the screen and the
    // context: "store" gives "store.BonusRoll".
    payload->AdPlacement = sdk::Placement::NonePlacement();
    EXPECT_EQ(popup.ChosenPlacement(ads::IncentivizedVideoContext::BonusRoll, "store").Primary, "store.BonusRoll");
    EXPECT_EQ(popup.ChosenPlacement(ads::IncentivizedVideoContext::MazeCoin, "game.mazePopup").Primary,
        "game.mazePopup.MazeCoin");

    // The maze coin button without a loaded video only shows the maze's toast.
    popup.WatchIncentivizedMazeCoinsAd();
    // The finished count stays at 1, which shows that the tap ended at the toast and no video was
    // attempted.
    ASSERT_EQ(Toasts.size(), 1U);
    EXPECT_EQ(Toasts[0].Message, "No videos available right now");
    EXPECT_EQ(Finished.size(), 1U);
}

// ---- the scratcher group

TEST_F(FirstGenerationStoreTest, AScratcherGroupOfAnUnknownKeyIsTheCommonKind)
{
    // The group stands alone with no store above it, so its listings must come out empty instead
    // of failing. The banners are set by hand because no scene builder fills them.
    auto& object = World().CreateGameObject("Group");
    auto& group = object.AddComponent<StorefrontScratcherGroupViewModelVeo>();
    group._commonBanner = scenes::GradientSprite(scenes::Palette::Go, scenes::Palette::Deep, "Common");
    group._REZBanner = scenes::GradientSprite(scenes::Palette::Alert, scenes::Palette::Deep, "REZ");
    struct Case {
        const char* Key;
        const char* Title;
        bool Rez;
    };
    // The unknown key must stay last: the checks after the loop read the group as this final case
    // leaves it.
    for (const auto& c : {Case {"Scratcher.REZ-Scratcher", "Ruvo Master Scratchers", true},
             Case {"Scratcher.SuperScratcher", "Super Scratchers", false},
             Case {"Scratcher.MegaScratcher", "Mega Scratchers", false},
             Case {"Scratcher.GoldenScratcher", "Common Scratchers", false}}) {
        group.SetData(engine::Value(std::string(c.Key)));
        EXPECT_EQ(group.BannerText(), c.Title) << c.Key;
        EXPECT_EQ(group.REZBannerActive(), c.Rez) << c.Key;
    }
    EXPECT_EQ(group.BannerSprite(), group._commonBanner) << "the unknown key has the common banner";
    // Alerts may already hold entries, so the check asks for exactly one more and then reads the
    // newest.
    const auto before = Alerts.size();
    group.ShowLootInfo();
    ASSERT_EQ(Alerts.size(), before + 1);
    EXPECT_EQ(Alerts.back().Title, "Common Scratchers");
    EXPECT_EQ(Alerts.back().Message, "") << "no odds setting: an empty message";
    EXPECT_TRUE((Count(group.OrderedListings()) == 0)) << "no enclosing store";
}

} // namespace
} // namespace ruvo::ui
