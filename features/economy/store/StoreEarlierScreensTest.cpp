/*
 * Builds the earlier store screens and cells in a test world and checks them through their view
 * models, with each test scripting its own storefronts, commodities and payment outcomes. A test
 * launches or loads its data first, then builds a scene, lets frames pass, and shows a storefront
 * or binds a listing before reading anything back. The legacy store is followed from selection to
 * a pending purchase and through the conditions that replace its listing objects. Cells are mostly
 * bound to hand-made listings without a store around them. The last test puts both shortfall
 * screens on one view stack, so its order of shows and dismissals matters.
 */
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InsufficientInventoryViewModel.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StoreEarlierScenes.h"
#include "features/economy/store/StorefrontEntryViewModel.h"
#include "features/economy/store/StorefrontLegacyViewModel.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/gacha/IGachaManager.h"
#include "platform/engine/Messages.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Adds builders for the earlier generations to the shared store fixture. The helpers hang their
// scenes under the fixture's canvas and hand back references or plain pointers into the world, so
// the results are not owned by the test.
class EarlierStoreScreensTest : public StoreCellFixture {
protected:
    void SetUp() override
    {
        StoreCellFixture::SetUp();
        // Runs before each test on the shared registry, so registration is repeated within one
        // test process and has to tolerate that.
        StoreEarlierScenes::RegisterTypes(engine::TypeRegistry::Shared());
    }

    // Builds the page form, not the popup, and calls OnLoaded by hand after one frame. No
    // storefront is chosen here: the caller launches its storefronts beforehand and calls Show
    // afterwards.
    StorefrontLegacyViewModel& Legacy()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "Legacy", scenes::Stretch());
        auto& store = StoreEarlierScenes::BuildLegacyStorefront(World(), root, false);
        Frames(1);
        store.OnLoaded();
        return store;
    }
    std::vector<StorefrontEntryLegacyViewModel*> Entries(StorefrontLegacyViewModel& store)
    {
        // The cells are collected two frames after the store was shown; call this again after a
        // rebuild rather than keeping the old pointers.
        Frames(2);
        return store.GetGameObject().GetComponentsInChildren<StorefrontEntryLegacyViewModel>(false);
    }
    // Returns one flag per entry, in entry order, so a comparison with a whole vector also catches
    // a second entry left selected.
    static std::vector<bool> Selection(const std::vector<StorefrontEntryLegacyViewModel*>& entries)
    {
        std::vector<bool> selected;
        for (const auto* entry : entries)
            selected.push_back(entry->IsSelected());
        return selected;
    }
    // A cell of the first generation (or its list layout) on its own, bound to the listing.
    template<class Cell> Cell& FirstGenerationCell(const std::shared_ptr<StoreListing>& listing, bool listLayout)
    {
        auto& templates = scenes::AddRect(World(), *Canvas, "Cells", scenes::Stretch());
        auto& cell = *StoreEarlierScenes::BuildEntryCell(World(), templates, listLayout).GetComponent<Cell>();
        Frames(1);
        cell.SetData(engine::Value::Boxed(listing));
        return cell;
    }
};

// ---- the legacy store

TEST_F(EarlierStoreScreensTest, TheDefaultEntryIsTheSettingsIndexOrTheFirstAndOneBuyButtonBuysIt)
{
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("r10", 199, 10), Rolls("r80", 999, 80)})}});
    // Both product ids are set up for purchasing because the test ends by buying r80 through the
    // store service.
    InitializePurchasing({"r10", "r80"});
    auto& store = Legacy();
    store.Show("BonusRollStore");
    const auto entries = Entries(store);
    ASSERT_EQ(entries.size(), 2U);
    // The setting's default index 2 is past the last of two listings: the first is selected.
    store.SelectDefaultItem();
    EXPECT_EQ(Selection(entries), (std::vector<bool> {true, false}));
    ASSERT_NE(store.SelectedListing(), nullptr);
    EXPECT_EQ(store.SelectedListing()->Name, std::optional<std::string>("r10"));

    // An index of no listing deselects every entry.
    engine::BroadcastMessage(store.GetGameObject(), "SelectEntryIndex", engine::Value(std::int32_t {7}));
    // Unlike the default index, an index past the end has no fallback to the first entry when it
    // arrives by message: with two entries, 7 clears entry 0 and selects nothing.
    EXPECT_EQ(Selection(entries), (std::vector<bool> {false, false}));
    EXPECT_EQ(store.SelectedListing(), nullptr);
    store.BuySelectedListing();
    EXPECT_TRUE(Store->CallsNamed("InitiatePurchase").empty()) << "nothing is bought without a selection";

    // Tapping an entry selects it; the one buy button buys it with real money as a legacy purchase.
    entries[1]->Select();
    ASSERT_NE(store.SelectedListing(), nullptr);
    EXPECT_EQ(store.SelectedListing()->Name, std::optional<std::string>("r80"));
    // The outcome is queued before the buy and holds the payment, so the purchase is still pending
    // when its store type and context are read below.
    Store->Scripted["r80"].push_back(sdk::HeadlessInAppPurchasing::Outcome::HeldPayment());
    store.BuySelectedListing();
    Frames(2);
    ASSERT_EQ(Store->CallsNamed("InitiatePurchase").size(), 1U);
    EXPECT_EQ(Store->CallsNamed("InitiatePurchase")[0].Arguments, (std::vector<std::string> {"r80"}));
    const auto pending = Purchasing->FindPendingPurchase("r80");
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->StoreType, std::optional<std::string>("legacy"));
    // The purchase's context is the name the store was shown with, not the storefront's title
    // "Main Store".
    EXPECT_EQ(pending->Context, std::optional<std::string>("BonusRollStore"));
}

TEST_F(EarlierStoreScreensTest, ListingsAreRebuiltOnlyForANewVersionStorefrontOrCreditedPurchase)
{
    // Prices are picked for a round bonus: a costs 200 for 10 rolls, b costs 1000 for 100. At a's
    // rate 1000 would buy 50 rolls, so b gives 50 extra on 50, which is the 1.0 expected below.
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("a", 200, 10), Rolls("b", 1000, 100)})},
        {"MazeCurrencyStore", Front("Maze", {Sku("coins", "DiamondDazu", 20, {Item("BonusRoll", 10)})})}});
    auto& store = Legacy();
    store.Show("BonusRollStore");
    // Held as a copy, so the later comparisons set the earlier listing pointers against the
    // current ones. They compare identity, not contents: equal listings in new objects count as a
    // rebuild.
    const auto first = store.CurrentListings();
    ASSERT_EQ(first.size(), 2U);
    EXPECT_NEAR(first[1]->PercentBonus, 1.0F, 1e-4F) << "the live bonus rule";
    EXPECT_FALSE(first[0]->IsBestValue || first[1]->IsBestValue) << "no best value in the legacy store";
    // The listing carries no store type of its own, although a purchase made from this store is
    // recorded as "legacy".
    EXPECT_FALSE(first[1]->StoreType.has_value());

    store.Show("BonusRollStore");
    EXPECT_EQ(store.CurrentListings(), first) << "same storefront, same version: the same listing objects";
    store.BuildListings();
    EXPECT_EQ(store.CurrentListings(), first);

    store.ShowMazeCoins();
    EXPECT_EQ(Names(store.CurrentListings()), (std::vector<std::string> {"coins"}));
    // Going back to the first storefront yields new objects, so the store does not keep a list per
    // storefront; leaving one and returning costs a rebuild.
    store.ShowBonusRolls();
    const auto second = store.CurrentListings();
    EXPECT_NE(second, first) << "another storefront was built in between";

    // Storefront and version are unchanged since the last build, so the event alone accounts for
    // the new list.
    DomainEvents::Raise(PurchaseCreditedEvent {});
    store.BuildListings();
    EXPECT_NE(store.CurrentListings(), second) << "a credited purchase forces the next build";
    const auto third = store.CurrentListings();
    // The third list was taken after the credited purchase had been handled, which leaves the
    // version as the one thing that differs for this build.
    Storefronts->SetCurrentStoreVersion("v9");
    store.BuildListings();
    EXPECT_NE(store.CurrentListings(), third) << "a new store version";
}

TEST_F(EarlierStoreScreensTest, OpeningScratchersWithoutTheirServiceIgnoresTheVideoUntilTheScreenIsOnTopAgain)
{
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("a", 199, 10)})}});
    auto& store = Legacy();
    store.Show("BonusRollStore");
    // Opening scratchers leaves the storefront as it was but raises a flag, which the root view
    // events below either keep or clear.
    store.OpenScratchers();
    EXPECT_EQ(store.Storefront(), "BonusRollStore") << "no second-generation scratcher service";
    EXPECT_TRUE(store.AreScratchersOpen());
    RootViewChangedEvent other;
    // A root view change that does not name this store must leave the flag up; it drops once the
    // event's new view is the store itself.
    other.NewView = nullptr;
    DomainEvents::Raise(other);
    EXPECT_TRUE(store.AreScratchersOpen());
    RootViewChangedEvent back;
    back.NewView = &store;
    DomainEvents::Raise(back);
    EXPECT_FALSE(store.AreScratchersOpen());
    EXPECT_EQ(store.DisplayedScratchersCount(), "0");
    EXPECT_FALSE(store.HasScratchers());
}

// ---- the earlier cells

TEST_F(EarlierStoreScreensTest, TheFirstGenerationCellDiffersFromTheLiveOne)
{
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("a", 199, 10)})}});
    // The first credit line can be a bonus item: a vanity die first.
    auto die = std::make_shared<StoreListing>(
        *Sku("die", "USD", 299, {Item("VanityDazu.Gold", 1), Item("BonusRoll", 10)}, "die"));
    // The die is the first credit and still counts as a bonus item, while the rolls after it do
    // not, hence exactly one item.
    auto& cell = FirstGenerationCell<StorefrontEntryViewModel>(die, false);
    ASSERT_EQ(cell.BonusItems().size(), 1U);
    EXPECT_EQ(cell.BonusItems()[0]->CommodityKey, std::optional<std::string>("VanityDazu.Gold"));

    // The best value hides its banner text; another listing shows it.
    auto best = std::make_shared<StoreListing>(*Sku("best", "USD", 999, {Item("BonusRoll", 100)}, "best",
        {{"BannerText", "Most popular"}, {"Icon", "PileOfRolls"}}));
    // The banner text stays "Most popular" in both bindings, so this flag decides whether it
    // shows. The listing is changed in place, and the cell is given it again after each change
    // before it is read.
    best->IsBestValue = true;
    cell.SetData(engine::Value::Boxed(best));
    EXPECT_FALSE(cell.ShouldBannerTextShow());
    EXPECT_EQ(cell.IconSprite(), cell._pileOfRollsSprite) << "the cell's own roll sprites";
    best->IsBestValue = false;
    cell.SetData(engine::Value::Boxed(best));
    EXPECT_TRUE(cell.ShouldBannerTextShow());

    // Rebound from a remove-ads listing to one without "NoAds": no longer remove-ads.
    cell.SetData(engine::Value::Boxed(
        std::make_shared<StoreListing>(*Sku("noads", "USD", 499, {Item("NoAds", 1), Item("BonusRoll", 30)}, "noads"))));
    EXPECT_TRUE(cell.IsRemoveAds());
    // The same cell is reused on purpose: a remove-ads state left over from the previous listing
    // would show up here.
    cell.SetData(engine::Value::Boxed(best));
    EXPECT_FALSE(cell.IsRemoveAds());
    EXPECT_EQ(cell.Skin(), nullptr) << "the first generation wears no skin";
}

TEST_F(EarlierStoreScreensTest, TheLegacyCellSumsScratcherLinesAndWritesItsCredits)
{
    // Each row gives a key, its category, then the singular and plural names. The credit texts
    // below draw on all of them: 250 of DiamondDazu reads "Diamonds" with the sprite of
    // "Currency", and one BonusRoll reads "Bonus Roll" with the sprite of "BonusRolls".
    Load({{"USD", "RealMoney", "Dollar", "Dollars", true}, {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
        {"DiamondDazu", "Currency", "Diamond", "Diamonds"}, {"NoAds", "NoAds", "No Ads", "No Ads"},
        {"Scratcher.CommonScratcher", "Scratchers", "Scratcher", "Scratchers"},
        {"Scratcher.SuperScratcher", "Scratchers", "Super Scratcher", "Super Scratchers"}});
    auto& templates = scenes::AddRect(World(), *Canvas, "Cells", scenes::Stretch());
    auto& cell
        = *StoreEarlierScenes::BuildLegacyEntryCell(World(), templates).GetComponent<StorefrontEntryLegacyViewModel>();
    Frames(1);
    cell.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*Sku("pack", "USD", 499,
        {Item("Scratcher.CommonScratcher", 5), Item("Scratcher.SuperScratcher", 3), Item("DiamondDazu", 250),
            Item("NoAds", 1), Item("BonusRoll", 1)},
        "pack"))));
    EXPECT_TRUE(cell.IsCommodityFromScratchersV2());
    // Both scratcher kinds are added up, 5 + 3 = 8, and shown with one common scratcher sprite
    // instead of a sprite per kind.
    EXPECT_EQ(cell.Quantity(),
        "<size=30>8</size>" + CommodityStringHelper::GetSprite("ScratcherV2", std::nullopt, 25).value_or(""));
    // From the second line on: scratchers and "NoAds" are skipped; 250 diamonds and one roll, with their categories'
    // sprite tags.
    const auto extra = cell.ExtraCredits();
    // Of the five credits, the first belongs to the quantity, the super scratchers are already in
    // the 8, and "NoAds" is left out, so two lines remain. The space before the second plus sign
    // is part of the expected text.
    EXPECT_EQ(extra,
        "+ " + StorefrontEntryLegacyViewModel::GetCreditText("DiamondDazu", 250) + "\n + "
            + StorefrontEntryLegacyViewModel::GetCreditText("BonusRoll", 1));
    EXPECT_EQ(StorefrontEntryLegacyViewModel::GetCreditText("DiamondDazu", 250),
        "250 x Diamonds " + CommodityStringHelper::GetSprite("Currency").value_or(""));
    // A single unit drops the "1 x" prefix and takes the singular name.
    EXPECT_EQ(StorefrontEntryLegacyViewModel::GetCreditText("BonusRoll", 1),
        "Bonus Roll " + CommodityStringHelper::GetSprite("BonusRolls").value_or(""));
    EXPECT_TRUE(cell.HasExtraCreditsInfo());
    EXPECT_EQ(cell.InfoColumn(), cell.Quantity() + "\n" + extra);

    // With no credits the quantity falls back to a bare "1", without size tag or sprite, and the
    // icon stays null until an icon result arrives.
    cell.SetData(engine::Value::Boxed(std::make_shared<StoreListing>(*Sku("empty", "USD", 99, {}, "empty"))));
    EXPECT_EQ(cell.Quantity(), "1") << "credits nothing";
    EXPECT_EQ(cell.IconSprite(), nullptr);
    cell.SetIconCallback(nullptr);
    EXPECT_EQ(cell.IconSprite(), cell._dumptruckOfRollsSprite) << "a missing icon is the dumptruck";
}

// ---- the shortfall screens

TEST_F(EarlierStoreScreensTest, TheShortfallScreensSayWhatIsMissing)
{
    // Load supplies the commodity names that the screens' sentences can use, and Launch supplies
    // the storefronts that the embedded store can show.
    Load({{"USD", "RealMoney", "Dollar", "Dollars", true}, {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"},
        {"DiamondDazu", "Currency", "Diamond", "Diamonds"},
        {"TournamentTicket", "Tickets", "Tournament Ticket", "Tournament Tickets"}});
    Launch({{"BonusRollStore", Front("Main Store", {Rolls("a", 199, 10)})},
        {"TicketStore", Front("Tickets", {Sku("tickets", "USD", 199, {Item("TournamentTicket", 5)}, "tickets")})}});
    Under();
    auto& root = scenes::AddRect(World(), *Canvas, "Shortfall", scenes::Stretch());
    auto& screen = StoreEarlierScenes::BuildShortfall(World(), root);
    Frames(1);
    auto* embedded = root.GetComponentInChildren<StorefrontViewModel>(true);
    ASSERT_NE(embedded, nullptr);
    // The embedded store gets its OnLoaded by hand as well, before the screen's Show asks it for a
    // storefront.
    embedded->OnLoaded();

    screen.Show(1500, "TournamentTicket", "enter the tournament", "TicketStore");
    const auto sentence = screen.YourNeedsText();
    // Position 0 means the sentence starts with this text. The amount is written with a thousands
    // separator, and what stands between it and the purpose is left open.
    EXPECT_EQ(sentence.find("You need an additional 1,500 "), 0U) << sentence;
    EXPECT_NE(sentence.find(" to enter the tournament. Get some now!"), std::string::npos) << sentence;
    EXPECT_TRUE(screen.ShowBuy());
    EXPECT_FALSE(screen.ShowDiamondPrompt());
    EXPECT_EQ(Stack->GetViewModelOnTop(), &screen);
    EXPECT_TRUE(Stack->IsIsolatedViewOnTop());
    // The embedded store is filled a frame later.
    EXPECT_TRUE(embedded->Storefront().empty());
    Frames(2);
    EXPECT_EQ(embedded->Storefront(), "TicketStore");
    EXPECT_EQ(Names(embedded->CurrentListings()), (std::vector<std::string> {"tickets"}));
    screen.Buy();
    // Stops the test before back() would be called on an empty list. Buy opens a store popup, and
    // its payload takes the storefront name given to Show as its context.
    ASSERT_FALSE(Popups.empty());
    const auto payload = std::dynamic_pointer_cast<StorefrontPopupDto>(Popups.back().Data);
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->Context, "TicketStore");
    EXPECT_FALSE(payload->ShowIncentivizedAdButton);

    // Diamonds: their sentence, the prompt and no buy button.
    screen.Show(2500);
    EXPECT_EQ(screen.YourNeedsText().find("You need an additional 2,500 "), 0U) << screen.YourNeedsText();
    EXPECT_EQ(screen.YourNeedsText().find(" to "), std::string::npos);
    EXPECT_TRUE(screen.ShowDiamondPrompt());
    EXPECT_FALSE(screen.ShowBuy());
    EXPECT_EQ(screen.Storefront(), "BonusRollStore");

    auto& diamondsRoot = scenes::AddRect(World(), *Canvas, "Diamonds", scenes::Stretch());
    auto& diamonds = StoreEarlierScenes::BuildDiamondShortfall(World(), diamondsRoot);
    Frames(1);
    // Takes the same arguments as the other screen, yet the ticket key and the ticket storefront
    // do not turn it into a ticket shortfall.
    diamonds.Show(40, "TournamentTicket", "enter", "TicketStore");
    EXPECT_EQ(diamonds.YourNeedsText().find("You need an additional 40 "), 0U) << "about diamonds only";
    // Time is advanced so that the opening transition finishes before Dismiss, and once more
    // afterwards so that the closing can finish before the stack is read.
    AdvanceTime(2);
    EXPECT_TRUE(diamonds.TransitionComplete());
    diamonds.Dismiss();
    AdvanceTime(2);
    // The first shortfall screen was never dismissed, so it is on top again once the diamond
    // screen has left the stack.
    EXPECT_EQ(Stack->GetViewModelOnTop(), &screen);
}

} // namespace
} // namespace ruvo::ui
