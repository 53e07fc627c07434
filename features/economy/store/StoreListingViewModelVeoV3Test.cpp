/*
 * Checks the live store's listing cell, and in the buying table the entry cell too, against the
 * fixture's store, storefronts, alerts and popups. A test prepares skus, launches the services
 * with them, builds a cell under a screen that counts taps, and gives it a boxed listing.
 * Purchases are then driven by answering alerts, by raising credited events or by calling the
 * completion directly, with a few frames run where the effect comes later. Several tests also look
 * at the sku or listing they passed in, because the cell must change only its own lines.
 */
#include "features/economy/store/StoreListingViewModelVeoV3.h"

#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/ui/Text.h"
#include "services/network/ServerDateTime.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Counts the upward "ClickBuyListing" messages, as the store screen marks them.
class ClickCounter final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry)
    {
        // The shared registry outlives a single test, and SetUp comes through here for each one,
        // so a second definition is avoided.
        if (!registry.Find(typeid(ClickCounter)))
            registry.Define<ClickCounter, ViewModel>("ClickCounter").Method("ClickBuyListing", &ClickCounter::Click);
    }
    void Click() { ++Clicks; }
    int Clicks = 0;
};

// A view on the stack that is the popup store.
class PopupStoreMark final : public ViewModel, public IPopupStorefront { };

class StoreListingCellTest : public StoreCellFixture {
protected:
    void SetUp() override
    {
        // Runs before the rest because the screen is placed in the base fixture's world, on its
        // canvas.
        StoreCellFixture::SetUp();
        ClickCounter::Register(engine::TypeRegistry::Shared());
        Screen = &scenes::AddRect(World(), *Canvas, "Screen", scenes::Stretch()).AddComponent<ClickCounter>();
    }

    StoreListingViewModelVeoV3& Cell()
    {
        // Placed under Screen so that a tap's upward message is counted there. The scene object
        // owns the component; the reference is good only while that object lives.
        auto& object = StoreScreenScene::BuildListingCell(World(), Screen->GetGameObject(), "Cell");
        Frames(1);
        return *object.GetComponent<StoreListingViewModelVeoV3>();
    }
    StorefrontEntryViewModelVeoV3& Entry()
    {
        // The entry cell hangs under the same counter as the listing cell, so one table can check
        // the taps of both kinds.
        auto& object = StoreScreenScene::BuildEntryCell(World(), Screen->GetGameObject(), "Entry");
        Frames(1);
        return *object.GetComponent<StorefrontEntryViewModelVeoV3>();
    }
    static std::shared_ptr<StoreListing> Shown(const std::shared_ptr<StoreListingSkuDto>& sku)
    {
        auto listing = std::make_shared<StoreListing>(*sku);
        // The store type travels with the listing into a purchase: the real-money route expects
        // "main" in its pending record.
        listing->StoreType = "main";
        return listing;
    }
    static DateTime In(double seconds)
    {
        // Starts from the server clock's estimate of now, so the sale dates do not lean on the
        // device clock.
        return ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromSeconds(seconds);
    }

    ClickCounter* Screen = nullptr;
};

// ---- what the cell shows

TEST_F(StoreListingCellTest, ShowsCreditsPricesAndTheSaleStampWithoutChangingTheScreensListing)
{
    // The NoAds line comes first, so dropping it moves BonusRoll to index 0 and makes it the
    // primary credit.
    auto sale = Sku("sale", "USD", 299, {Item("NoAds", 1), Item("BonusRoll", 100), Item("DiamondDazu", 5)}, "sale",
        {{"IsSale", "true"}, {"DisplayName", "Big Sale"}, {"EnableShine", "true"}});
    // The original listing gives the discount: 299 against 499 is 200 / 499, or 40.08 percent off,
    // shown as 40.
    sale->OriginalListing = Rolls("full", 499, 100);
    Launch({{"BonusRollStore", Front("Main", {sale})}});
    // Both products need a price, the sale for Price and the full listing for OriginalPrice.
    Store->LocalizedPrices = {{"sale", "$2.99"}, {"full", "$4.99"}};
    InitializePurchasing({"sale", "full"});
    const auto listing = Shown(sale);
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(listing));

    EXPECT_EQ(listing->Credit->Adjustments->size(), 3U) << "the screen's listing keeps its lines";
    EXPECT_EQ(cell.ListingId(), "sale");
    EXPECT_EQ(cell.DisplayName(), "Big Sale");
    ASSERT_EQ(cell.CreditElements().size(), 2U);
    EXPECT_EQ(cell.CreditElements()[0]->dtoData->CommodityKey, "BonusRoll");
    EXPECT_FALSE(cell.ListingContainsAdsCommodity());
    EXPECT_EQ(cell.PrimaryCreditQuantity(), "100");
    EXPECT_TRUE(cell.HasSecondaryCredit());
    EXPECT_EQ(cell.SecondaryCreditQuantity(), "5");
    EXPECT_EQ(cell.StampText(), "40% Off!");
    EXPECT_TRUE(cell.ShowStamp()) << "the default stamp for a stamp text without an image";
    EXPECT_EQ(cell.DiscountedValue(), 40);
    EXPECT_EQ(cell.Price(), "$2.99");
    EXPECT_EQ(cell.OriginalPrice(), "$4.99");
    EXPECT_FALSE(cell.CostsBonusRolls());
    EXPECT_TRUE(cell.IsShineEnabled());
    EXPECT_FALSE(cell.ShowNoAdsCommodity());
    // Indexes count the lines left after the drop, so 1 is DiamondDazu with 5. An index past the
    // end gives an empty key and no failure.
    EXPECT_EQ(cell.GetQuantityOfCredit(1), 5);
    EXPECT_EQ(cell.GetCommodityKeyOfCredit(5), "");
    EXPECT_EQ(
        cell.GetGameObject().Find("Panel/Header/DisplayName")->GetComponent<uikit::Text>()->GetText(), "Big Sale");
}

TEST_F(StoreListingCellTest, CreditAndPriceTextsFollowTheLinesAndTheDebit)
{
    struct Case {
        const char* Name;
        std::shared_ptr<StoreListingSkuDto> Listing;
        std::string Primary;
        bool HasSecondary;
        std::string Secondary;
        bool CostsBonusRolls;
        bool Free;
        std::string BonusRollsPrice;
    };
    // The edge cases sit in the table. A listing with nothing but NoAds has no lines left and
    // reads "0"; a second line of one counts as a secondary credit but shows no number; a price of
    // 0 rolls still costs rolls and reads "Free"; a price in diamonds leaves the roll price empty.
    const std::vector<Case> cases = {
        {"only no ads", Sku("noads", "USD", 199, {Item("NoAds", 1)}, "noads"), "0", false, "", false, false, ""},
        {"a second line of one", Sku("pair", "USD", 199, {Item("BonusRoll", 5), Item("DiamondDazu", 1)}, "pair"), "5",
            true, "", false, false, ""},
        {"bonus rolls", Sku("rolls", "BonusRoll", 25, {Item("DiamondDazu", 3)}), "3", false, "", true, false, "25"},
        {"free", Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}), "3", false, "", true, true, "Free"},
        {"diamonds", Sku("gems", "DiamondDazu", 40, {Item("BonusRoll", 3)}), "3", false, "", false, false, ""},
    };
    Launch({});
    auto& cell = Cell();
    for (const auto& c : cases) {
        // One cell takes all the cases in turn, so a value left over from the case before would
        // fail the next.
        cell.SetData(engine::Value::Boxed(Shown(c.Listing)));
        EXPECT_EQ(cell.PrimaryCreditQuantity(), c.Primary) << c.Name;
        EXPECT_EQ(cell.HasSecondaryCredit(), c.HasSecondary) << c.Name;
        EXPECT_EQ(cell.SecondaryCreditQuantity(), c.Secondary) << c.Name;
        EXPECT_EQ(cell.CostsBonusRolls(), c.CostsBonusRolls) << c.Name;
        EXPECT_EQ(cell.IsFreePrice(), c.Free) << c.Name;
        EXPECT_EQ(cell.CostsBonusRollsAndIsNotFree(), c.CostsBonusRolls && !c.Free) << c.Name;
        EXPECT_EQ(cell.BonusRollsPrice(), c.BonusRollsPrice) << c.Name;
    }
    // With the listing taken away the texts must empty, yet HasMoreGifts reads true.
    cell.SetData({});
    EXPECT_EQ(cell.ListingId(), "");
    EXPECT_TRUE(cell.HasMoreGifts());
    EXPECT_FALSE(cell.CostsBonusRolls());
    EXPECT_EQ(cell.DisplayName(), "") << "a name from display details stays only when one was sent";
}

TEST_F(StoreListingCellTest, AFamilyListingCountsItsGiftsAndListsTheFirstOnes)
{
    // The pool is added three times with 2 each, which gives the three gifts and the number "6"
    // expected below.
    auto pools = std::make_shared<GiftPools>();
    for (int i = 0; i < 3; ++i)
        pools->Add("ClubGiftPool.Winter", 2);
    // The manager has to be registered before SetData, because the cell counts its gifts when the
    // listing is set and would count none without it.
    CommonServiceFactory::Register<IFamiliesManager>(pools);
    Launch({});
    auto listing = Shown(Sku("family", "USD", 999,
        {Item("BonusRoll", 10), Item("DiamondDazu", 5), Item("NoAds", 1), Item("ClubGiftPool.Winter", 1)}, "family"));
    // The flag is set before the listing reaches the cell; OnListingSet counts gifts only for a
    // family listing.
    listing->IsFamilyListing = true;
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(listing));
    EXPECT_EQ(cell.MaxGiftsToShow(), 1);
    EXPECT_EQ(cell.TotalNumberOfGifts(), 3);
    EXPECT_EQ(cell.FamilyGiftList().size(), 1U);
    // One of the three gifts is shown, so there are more.
    EXPECT_TRUE(cell.HasMoreGifts());
    EXPECT_EQ(cell.NumberOfFamilyGifts(), "6");
    EXPECT_EQ(cell.CreditElements().size(), 2U) << "neither the gift pool nor the no-ads line";
}

// ---- the sale countdown

TEST_F(StoreListingCellTest, TheSaleCountdownRidesTheOneSecondTickUntilTheStorefrontsSaleEnds)
{
    auto sale = Sku("sale", "USD", 299, {Item("BonusRoll", 10)}, "sale", {{"IsSale", "true"}});
    auto front = Front("Main", {sale});
    // The sale ends with its storefront, three seconds from now, so the date goes on the front and
    // not on the sku.
    front->EndDate = In(3);
    Launch({{"BonusRollStore", front}});
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(Shown(sale)));
    // The rest of the test needs the storefront's mapping, so it stops here when none was found.
    ASSERT_NE(cell.Mapping(), nullptr);
    EXPECT_TRUE(cell.ShouldShowTimer());
    EXPECT_TRUE(cell.IsTimerActive());
    // Asks the timer itself, so the check does not rest on what the cell says of its own state.
    EXPECT_TRUE(Timer->OnOneSecondTick.IsSubscribed(&cell));
    EXPECT_EQ(cell.RemainingTime().rfind("Ends in: ", 0), 0U) << cell.RemainingTime();
    // Both texts follow the same countdown and differ in their wording, so only the prefix of the
    // first is compared.
    EXPECT_NE(cell.FamilyBundleRemainingTime(), "");

    // Goes 1.5 seconds past the end, enough for a one-second tick to find the sale over and detach
    // the cell.
    AdvanceTime(4.5);
    EXPECT_FALSE(cell.ShouldShowTimer());
    EXPECT_FALSE(cell.IsTimerActive()) << "detached once the sale ended";
    EXPECT_FALSE(Timer->OnOneSecondTick.IsSubscribed(&cell));
    EXPECT_EQ(cell.RemainingTime(), "");

    // A listing that is no sale never attaches; a disabled cell leaves the tick.
    cell.SetData(engine::Value::Boxed(Shown(Sku("plain", "USD", 99, {Item("BonusRoll", 1)}, "plain"))));
    EXPECT_FALSE(cell.IsTimerActive());
}

// ---- after a purchase

TEST_F(StoreListingCellTest, APurchaseOfItsListingSwapsToTheFallbackOrLeavesTheListAndOthersChangeNothing)
{
    auto fallback = Sku("fallback", "USD", 199, {Item("BonusRoll", 2)}, "fallback");
    auto limited = Sku("limited", "USD", 99, {Item("BonusRoll", 5)}, "limited");
    // A limit of 1 is used up by a single purchase. This sku has a fallback to swap to, while
    // "once" below has none and must leave the list.
    limited->PurchaseLimitPerCustomer = 1;
    limited->FallbackListing = fallback;
    auto once = Sku("once", "USD", 99, {Item("BonusRoll", 1)}, "once");
    once->PurchaseLimitPerCustomer = 1;
    Launch({{"BonusRollStore", Front("Main", {limited, once})}});
    auto& swapping = Cell();
    swapping.SetData(engine::Value::Boxed(Shown(limited)));
    auto& leaving = Cell();
    leaving.SetData(engine::Value::Boxed(Shown(once)));
    EXPECT_EQ(leaving.PurchaseLimit(), "<i>Offer Limit: <b>1</b></i>");

    // A purchase of an unknown sku comes first, to show that the cell compares ids before it
    // checks its limit again.
    PurchaseCreditedEvent other;
    other.StoreSkuId = "elsewhere";
    DomainEvents::Raise(other);
    // The frames give the cells time to react; the test does not expect a result directly after
    // the event is raised.
    Frames(3);
    EXPECT_EQ(swapping.ListingId(), "limited") << "another listing's purchase re-checks nothing";

    PurchaseCreditedEvent bought;
    bought.StoreSkuId = "limited";
    DomainEvents::Raise(bought);
    Frames(3);
    EXPECT_EQ(swapping.ListingId(), "fallback");
    // The fallback carries no limit of its own, so the limit of the listing it replaced must not
    // linger.
    EXPECT_FALSE(swapping.HasPurchaseLimit());
    EXPECT_EQ(fallback->Name, "fallback") << "the fallback record is the catalogue's, as it was";

    // The cell is destroyed by the event below, so a handle is taken now; the reference "leaving"
    // must not be used after that.
    const engine::Handle<StoreListingViewModelVeoV3> gone(&leaving);
    bought.StoreSkuId = "once";
    DomainEvents::Raise(bought);
    Frames(3);
    EXPECT_FALSE(gone) << "no fallback: the cell left the list";
}

TEST_F(StoreListingCellTest, AnyPurchaseDropsTheNoAdsLinesOfAListingThatStillListsThem)
{
    auto bundle = Sku("bundle", "USD", 499, {Item("BonusRoll", 30), Item("NoAds", 1)}, "bundle");
    Launch({{"BonusRollStore", Front("Main", {bundle})}});
    auto& cell = Cell();
    auto listing = Shown(bundle);
    cell.SetData(engine::Value::Boxed(listing));
    // Lines that reach the cell later (through its fallback, say) go at the next purchase.
    cell.Listing()->Credit->Adjustments->push_back(Item("NoAds", 1));
    ASSERT_TRUE(cell.ListingContainsAdsCommodity());
    // The event names another sku on purpose: removing NoAds lines does not depend on which
    // listing was bought.
    PurchaseCreditedEvent other;
    other.StoreSkuId = "elsewhere";
    DomainEvents::Raise(other);
    Frames(3);
    EXPECT_FALSE(cell.ListingContainsAdsCommodity());
    EXPECT_EQ(cell.ListingId(), "bundle");
    // The sku still has its BonusRoll and NoAds lines, so neither the line pushed above nor the
    // removal reached it.
    EXPECT_EQ(bundle->Credit->Adjustments->size(), 2U);
}

// ---- buying

TEST_F(StoreListingCellTest, EachCellBuysByItsRoutesWithTheContextsTheManagersAreGiven)
{
    struct Case {
        const char* Name;
        bool Entry;
        std::shared_ptr<StoreListingSkuDto> Listing;
        bool Family;
        std::string Route;
    };
    // Each row differs in what decides the route: the kind of cell, the family flag, the debit's
    // commodity and its amount. The same free gift goes the free way from a listing cell and the
    // in-game way from an entry cell.
    const std::vector<Case> cases = {
        {"listing cell, family bundle", false, Sku("family", "USD", 999, {Item("BonusRoll", 5)}, "family"), true,
            "bundle popup"},
        {"listing cell, free", false, Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}), false, "free"},
        {"listing cell, in-game without the rolls", false, Sku("gems", "DiamondDazu", 40, {Item("BonusRoll", 3)}),
            false, "shortage"},
        {"listing cell, real money", false, Rolls("r5", 499, 5), false, "real money"},
        {"entry cell, a family listing pays real money", true,
            Sku("family", "USD", 999, {Item("BonusRoll", 5)}, "family"), true, "real money"},
        {"entry cell, free is in-game", true, Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}), false, "in-game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Launch({{"BonusRollStore", Front("Main", {Rolls("r5", 499, 5)})}});
        // Only the two skus priced in USD are initialized, as the other rows are paid with in-game
        // commodities.
        InitializePurchasing({"r5", "family"});
        // Sets the context that the real-money row must find in its record. Showing the popup may
        // ask the loader for it, so the list of requests is cleared before the tap.
        StorefrontsManager::ShowStorefrontPopup("HolidaySale", false, sdk::Placement::NonePlacement(), nullptr);
        Loader->Asked.clear();
        Alerts.clear();
        auto listing = Shown(c.Listing);
        listing->IsFamilyListing = c.Family;
        // The screen outlives the rows and its counter goes on rising, so the tap is measured
        // against the count before it.
        const int clicks = Screen->Clicks;
        bool pending = false;
        if (c.Entry) {
            auto& entry = Entry();
            entry.SetData(engine::Value::Boxed(listing));
            entry.BuyListing();
            pending = entry.IsPendingPurchase();
        } else {
            auto& cell = Cell();
            cell.SetData(engine::Value::Boxed(listing));
            cell.BuyListing();
            // Read straight after the tap, before frames run, so it shows what the tap itself left
            // behind.
            pending = cell.IsPendingPurchase();
        }
        Frames(2);
        EXPECT_EQ(Screen->Clicks, clicks + 1);
        if (c.Route == "bundle popup") {
            // A family listing only opens the bundle popup at this point, so the cell is not
            // pending.
            EXPECT_EQ(Loader->Asked, std::vector<std::string> {"BundlePurchasePopupViewModel"});
            EXPECT_FALSE(pending);
        } else if (c.Route == "free" || c.Route == "in-game") {
            ASSERT_EQ(Alerts.size(), 1U);
            // Compares two truths: the words "for Free" must be in the message on the free route
            // and absent on the in-game one.
            EXPECT_EQ(Alerts[0].Message.find("for Free") != std::string::npos, c.Route == "free") << Alerts[0].Message;
            // The alert is still unanswered, and the cell stays pending until a completion is
            // reported.
            EXPECT_TRUE(pending);
        } else if (c.Route == "shortage") {
            // The player cannot pay 40 diamonds, so the storefront popup is requested instead of a
            // confirmation.
            EXPECT_EQ(Loader->Asked, std::vector<std::string> {"StorefrontPopupViewModelVeoV3"});
            EXPECT_EQ(Storefronts->GetContext(), std::optional<std::string>("BonusRollStore"))
                << "the in-game route names the main storefront";
            EXPECT_FALSE(pending) << "the refusal reported its completion";
        } else {
            // The real-money purchase is tracked by the purchasing manager under the listing's
            // name, while the cell itself carries no pending mark.
            const auto record = Purchasing->FindPendingPurchase(listing->Name.value_or(""));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->Context, std::optional<std::string>("HolidaySale")) << "the context of the tap";
            EXPECT_EQ(record->StoreType, std::optional<std::string>("main"));
            EXPECT_FALSE(pending);
        }
        // The services are torn down so that the next row launches its own. The pointer is cleared
        // because its object is gone, and the frames let the destruction finish.
        World().Destroy(Singletons);
        Singletons = nullptr;
        Frames(2);
    }
}

TEST_F(StoreListingCellTest, ASecondTapWhilePendingOnlyTellsTheScreenAndTheBusyPopupFollowsTheManager)
{
    Launch({});
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(Shown(Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}))));
    cell.BuyListing();
    ASSERT_TRUE(cell.IsPendingPurchase());
    // The first purchase still waits for its answer. The screen hears this tap too, but no second
    // alert may appear.
    cell.BuyListing();
    EXPECT_EQ(Screen->Clicks, 2);
    EXPECT_EQ(Alerts.size(), 1U) << "one confirmation";
    AcceptLast();
    EXPECT_NE(cell.Purchase().BusyPopup(), nullptr);
    // Accepting opens one operation along with the busy popup, and the completion below has to
    // close both, or the count would stay at 1.
    EXPECT_EQ(OpenOperations(), 1U);
    EXPECT_TRUE(cell.IsPendingPurchase());
    // The outcome is reported by hand in the manager's place, as a failure outside a popup store.
    cell.HandleCommodityPurchaseCompletion(false, false, "BonusRollStore");
    EXPECT_FALSE(cell.IsPendingPurchase());
    EXPECT_EQ(cell.Purchase().BusyPopup(), nullptr);
    EXPECT_EQ(OpenOperations(), 0U);
    // A repeated report finds nothing to release.
    cell.HandleCommodityPurchaseCompletion(false, false, "BonusRollStore");
    EXPECT_FALSE(cell.IsPendingPurchase());
}

TEST_F(StoreListingCellTest, AFailureAfterThePopupStoreClosedReopensItInTheTapsContextUnlessAnIsolatedViewIsOnTop)
{
    Launch({});
    Under();
    // Gives the storefronts a context before the tap; the reopened popup must carry this one.
    StorefrontsManager::ShowStorefrontPopup("ScratchersStore", false, sdk::Placement::NonePlacement(), nullptr);
    auto& popupStore = World().CreateGameObject("PopupStore").AddComponent<PopupStoreMark>();
    auto& cell = Cell();
    cell.SetData(engine::Value::Boxed(Shown(Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}))));

    struct Case {
        const char* Name;
        bool IsolatedOnTop;
        bool Reopens;
    };
    // The cell is shared by both rows, so the second tap works only if the first failure released
    // the pending mark.
    for (const auto& c : {Case {"closed", false, true}, Case {"an isolated view on top", true, false}}) {
        // The store must be on the stack during the tap, for the cell to know on failure that it
        // was tapped there.
        Stack->Push(&popupStore, true, true);
        Frames(2);
        cell.BuyListing();
        // Takes the store away while the alert is still open, which is the state in which a
        // failure has something to reopen.
        Stack->PopV2(&popupStore);
        Frames(2);
        ViewModel* isolated = nullptr;
        if (c.IsolatedOnTop) {
            isolated = &World().CreateGameObject("Alert").AddComponent<ViewModel>();
            Stack->Push(isolated, true, true);
            Frames(2);
        }
        // Drops earlier requests, so the checks below see only what the failure causes.
        Popups.clear();
        // Declining the confirmation is the failure here, and it reports the completion that may
        // reopen the store.
        DeclineLast();
        if (c.Reopens) {
            ASSERT_EQ(Popups.size(), 1U) << c.Name;
            const auto payload = std::dynamic_pointer_cast<StorefrontPopupDto>(Popups[0].Data);
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(payload->Context, "ScratchersStore") << c.Name;
        } else {
            EXPECT_TRUE(Popups.empty()) << c.Name;
        }
        // Released in both rows, whether the store came back or not.
        EXPECT_FALSE(cell.IsPendingPurchase()) << c.Name;
        // The stack is put back as it was, since a view left there would change later steps.
        if (isolated) {
            Stack->PopV2(isolated);
            Frames(2);
        }
    }
}

TEST_F(StoreListingCellTest, ARefusalThatReportsNothingLeavesTheCellIdle)
{
    // No commodity manifest: the manager shows its failure and reports neither start nor completion.
    CommonServiceFactory::Unregister<economytest::GameCommodityService>();
    Launch({});
    InitializePurchasing({});
    auto& cell = Cell();
    // The gift costs nothing, so a missing confirmation cannot be put down to a shortage.
    cell.SetData(engine::Value::Boxed(Shown(Sku("gift", "BonusRoll", 0, {Item("DiamondDazu", 3)}))));
    cell.BuyListing();
    // With no start reported the pending mark must not be set, because no completion would come to
    // clear it and later taps would be ignored.
    EXPECT_FALSE(cell.IsPendingPurchase());
    EXPECT_TRUE(Alerts.empty()) << "no confirmation";
    // Loads the manifest again after its service was taken out above, so the change does not carry
    // on past this test.
    LoadManifest();
}

} // namespace
} // namespace ruvo::ui
