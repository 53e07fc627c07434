/*
 * Drives the tabbed store's buttons and panels through domain events and checks both their state
 * and the scene objects bound to it. Each test launches a scripted catalogue first, then makes a
 * button or panel from a scene template and hands it its data. From there a tab change moves the
 * selection, a listings refresh fills panels, and a credited purchase or passing time ends a sale
 * marker. Frames are run before checks that read what the bindings or the frame-by-frame cell
 * building produce.
 */
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreListingViewModelVeoV2.h"
#include "features/economy/store/StoreTabContentViewModel.h"
#include "features/economy/store/StoreTabViewModel.h"
#include "features/economy/store/StoreTabbedTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Instantiate.h"
#include "services/network/ServerDateTime.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/widgets/layout/LayoutElements.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace tabbedtest;

class StoreTabsTest : public TabbedStoreFixture {
protected:
    // Sets only the id and name and leaves the other fields at their defaults, which is enough for
    // the sale tests; the selection test builds the whole struct itself.
    static std::shared_ptr<StoreTabData> TabData(std::string id, std::string name)
    {
        auto data = std::make_shared<StoreTabData>();
        data->Id = std::move(id);
        data->Name = std::move(name);
        return data;
    }
    // Counts from the server clock's approximate time, not the device's, to match the end dates of
    // storefronts. A negative number gives a moment already past: In(-10) is ten seconds ago.
    static DateTime In(double seconds)
    {
        return ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromSeconds(seconds);
    }
    // Returns a button that already holds its data and has had a frame with it, so callers can
    // check it at once. The storefront has to be launched beforehand, as the sale state is read
    // from the catalogue.
    StoreTabViewModel& TabButton(std::shared_ptr<StoreTabData> data)
    {
        auto& templates = scenes::AddRect(World(), *Canvas, "TabTemplates", scenes::Stretch());
        // The template sits under an inactive holder and takes no part in the scene; the copy goes
        // directly under the canvas and is therefore active.
        templates.SetActive(false);
        auto& tab = StoreTabbedScenes::BuildStoreTab(World(), templates);
        auto& made = engine::Instantiate(tab, Canvas);
        Frames(1);
        auto& button = *made.GetComponent<StoreTabViewModel>();
        button.SetData(engine::Value::Boxed(std::move(data)));
        Frames(1);
        return button;
    }
    // A panel made from the scene's template, as the store's collection binding makes it.
    StoreTabContentViewModel& Panel(std::string id, bool popup, bool deferred = false)
    {
        auto& templates = scenes::AddRect(World(), *Canvas, "PanelTemplates", scenes::Stretch());
        auto& cell = StoreTabbedScenes::BuildListingCellV2(World(), templates, "Cell");
        auto& panelTemplate = StoreTabbedScenes::BuildStoreTabContent(World(), templates, cell, deferred);
        templates.SetActive(false);
        auto& made = engine::Instantiate(panelTemplate, Canvas);
        Frames(1);
        auto& panel = *made.GetComponent<StoreTabContentViewModel>();
        // No frame is run after the data is set, so the caller gets the panel as it is before any
        // refresh, still loading.
        panel.SetData(engine::Value::Boxed(std::make_shared<StoreTabContentData>(StoreTabContentData {id, popup})));
        return panel;
    }
    // The first argument is the storefront to refresh, or "All" for every panel of that kind; the
    // second is the tab selected at that moment. The delay matters to a deferred panel whose tab
    // is not the selected one.
    static void Refresh(std::string tab, std::string selected, bool popup, double delay = 0)
    {
        DomainEvents::Raise(StoreListingsRefreshEvent {std::move(tab), std::move(selected), popup, delay});
    }
    // A listing that counts as a sale because of its "IsSale" detail. The listings made by Rolls
    // serve as its ordinary counterpart.
    static std::shared_ptr<StoreListingSkuDto> Sale(std::string name)
    {
        // Copied before the call, because the name is moved into it and the order in which
        // arguments are evaluated is not fixed.
        auto product = name;
        return Sku(std::move(name), "USD", 299, {Item("BonusRoll", 50)}, std::move(product), {{"IsSale", "true"}});
    }
};

// ---- tab buttons

TEST_F(StoreTabsTest, ATabFollowsTheSelectionOfItsOwnKindAndTakesItsWidth)
{
    Launch({{"BonusRollStore", Tab("Rolls", {Rolls("r5", 499, 5)})}});
    auto data = std::make_shared<StoreTabData>(StoreTabData {"BonusRollStore", "Rolls", "", false, true, false});
    auto& tab = TabButton(data);
    EXPECT_EQ(tab.TabName(), "Rolls");
    EXPECT_FALSE(tab.IsOnCurrentTab());
    EXPECT_TRUE(tab.IsTabCondensed());
    EXPECT_EQ(tab.TabsLayout().TryGet<LayoutElementModel>()->FlexibleWidth, 1);

    DomainEvents::Raise(StoreTabChangeEvent {true, "BonusRollStore"});
    EXPECT_FALSE(tab.IsOnCurrentTab()) << "a popup's selection is not the main store's";
    DomainEvents::Raise(StoreTabChangeEvent {false, "BonusRollStore"});
    EXPECT_TRUE(tab.IsOnCurrentTab());
    EXPECT_FALSE(tab.IsTabCondensed()) << "the current tab is drawn in full";
    // Once selected, the tab gives up its flexible share of 1 for a fixed width: minimum and
    // preferred are both 150 and the flexible part is 0.
    const auto layout = *tab.TabsLayout().TryGet<LayoutElementModel>();
    EXPECT_EQ(layout.MinWidth, 150);
    EXPECT_EQ(layout.PreferredWidth, 150);
    EXPECT_EQ(layout.FlexibleWidth, 0);
    // The layout element in the scene follows the binding.
    const auto* element = tab.GetGameObject().GetComponent<uikit::LayoutElement>();
    EXPECT_EQ(element->PreferredWidthValue, 150);

    tab.ShowTab();
    ASSERT_FALSE(TabChanges.empty());
    EXPECT_EQ(TabChanges.back().TabId, "BonusRollStore");
    EXPECT_FALSE(TabChanges.back().IsPopup);
}

TEST_F(StoreTabsTest, TheSaleMarkerEndsWithItsTimer)
{
    auto front = Tab("Sales", {Sale("s1")});
    front->EndDate = In(3);
    Launch({{"SaleStore", front}});
    auto& tab = TabButton(TabData("SaleStore", "Sales"));
    // A running sale keeps two watchers, a timer for the end date and a handler for purchases.
    // Both have to stop when the marker goes, whichever of them ended it.
    ASSERT_TRUE(tab.StoreTabOnSale());
    EXPECT_TRUE(tab.IsSaleTimerRunning());
    EXPECT_TRUE(tab.IsListeningForPurchases());
    EXPECT_TRUE(tab.GetGameObject().Find("SaleMarker")->ActiveSelf());

    // The sale ends after 3 seconds, so 3.5 takes the clock just past it without any purchase.
    AdvanceTime(3.5);
    EXPECT_FALSE(tab.StoreTabOnSale());
    EXPECT_FALSE(tab.IsSaleTimerRunning());
    EXPECT_FALSE(tab.IsListeningForPurchases());
    EXPECT_FALSE(tab.GetGameObject().Find("SaleMarker")->ActiveSelf());
}

TEST_F(StoreTabsTest, TheSaleMarkerEndsWhenAPurchaseLeavesNoSaleListing)
{
    auto last = Sale("s1");
    // With a limit of one, a single credited purchase takes this listing off sale. The ordinary
    // listing stays, so the marker ends for lack of a sale listing and not because the tab is
    // empty.
    last->PurchaseLimitPerCustomer = 1;
    auto front = Tab("Sales", {last, Rolls("r5", 499, 5)});
    // An hour away, so that the timer cannot be what ends the marker here.
    front->EndDate = In(3600);
    Launch({{"SaleStore", front}});
    auto& tab = TabButton(TabData("SaleStore", "Sales"));
    ASSERT_TRUE(tab.StoreTabOnSale());

    PurchaseCreditedEvent other;
    other.StoreSkuId = "r5";
    DomainEvents::Raise(other);
    Frames(1);
    EXPECT_TRUE(tab.StoreTabOnSale()) << "the sale listing is still for sale";

    PurchaseCreditedEvent bought;
    bought.StoreSkuId = "s1";
    DomainEvents::Raise(bought);
    Frames(1);
    EXPECT_FALSE(tab.StoreTabOnSale());
    EXPECT_FALSE(tab.IsSaleTimerRunning());
    EXPECT_FALSE(tab.IsListeningForPurchases());
}

TEST_F(StoreTabsTest, NoSaleMarkerWithoutARunningTimedSale)
{
    struct Case {
        const char* Name;
        // Seconds from now to the storefront's end date; negative means it has ended, and no value
        // leaves the date unset.
        std::optional<double> EndsIn;
        bool SaleListing;
    };
    // Each case breaks just one condition of the marker: an end date, one still ahead, and at
    // least one sale listing.
    const std::vector<Case> cases
        = {{"no end date", std::nullopt, true}, {"ended", -10, true}, {"no sale listing", 3600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto front = Tab("Sales", {c.SaleListing ? Sale("s1") : Rolls("r5", 499, 5)});
        if (c.EndsIn)
            front->EndDate = In(*c.EndsIn);
        Launch({{"SaleStore", front}});
        auto& tab = TabButton(TabData("SaleStore", "Sales"));
        EXPECT_FALSE(tab.StoreTabOnSale());
        EXPECT_FALSE(tab.IsSaleTimerRunning());
        // Every case launches its own catalogue, so the button and the singletons of this one are
        // destroyed, the pointer is cleared and frames are run before the next launch.
        World().Destroy(&tab.GetGameObject());
        World().Destroy(Singletons);
        Singletons = nullptr;
        Frames(2);
    }
}

// ---- panels

TEST_F(StoreTabsTest, APanelFillsWithItsStorefrontsListingsAndAnnouncesItsOwnSetUp)
{
    Launch({{"BonusRollStore", Tab("Rolls", {Rolls("r5", 499, 5), Rolls("r10", 899, 10)})}});
    auto& panel = Panel("BonusRollStore", false);
    ASSERT_EQ(SetUps.size(), 1U);
    EXPECT_EQ(SetUps[0].TabId, "BonusRollStore");
    EXPECT_FALSE(SetUps[0].IsPopup);
    EXPECT_TRUE(panel.IsLoading());

    Refresh("BonusRollStore", "BonusRollStore", false);
    // The refresh hands over the listings, but the cells are made by the collection binding in
    // later frames, and the panel counts as loading until they exist.
    Frames(3);
    EXPECT_EQ(Names(panel.CurrentListings()), (std::vector<std::string> {"r5", "r10"}));
    EXPECT_EQ(panel.CurrentListings()[0]->StoreType, std::optional<std::string>("main"));
    EXPECT_TRUE(panel.IsOnCurrentTab());
    EXPECT_FALSE(panel.IsLoading()) << "the binding made its cells";
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.GetGameObject().Find("Listings")->ChildCount(), 2U);
    EXPECT_NE(
        panel.GetGameObject().Find("Listings")->Children()[0]->GetComponent<StoreListingViewModelVeoV2>(), nullptr);

    DomainEvents::Raise(StoreTabChangeEvent {false, "ScratchersStore"});
    EXPECT_FALSE(panel.IsOnCurrentTab());
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(StoreTabsTest, AnEmptyPanelFinishesAtOnceAndShowsItsTextOnlyWhileCurrent)
{
    Launch({{"BonusRollStore", Tab("Rolls", {})}});
    std::vector<ShowSpinnerEvent> spinners;
    Listen(spinners);
    auto& panel = Panel("BonusRollStore", false);
    // "All" reaches this panel although another tab is selected. With no listings there are no
    // cells to wait for, so loading ends without a frame being run.
    Refresh("All", "ScratchersStore", false);
    EXPECT_FALSE(panel.IsLoading());
    EXPECT_FALSE(panel.HasListings());
    EXPECT_FALSE(panel.ShowNoListingsText()) << "not the current tab";

    DomainEvents::Raise(StoreTabChangeEvent {false, "BonusRollStore"});
    EXPECT_TRUE(panel.ShowNoListingsText());
    ASSERT_FALSE(spinners.empty());
    EXPECT_FALSE(spinners.back().Show) << "the current panel has nothing to wait for";
    Frames(1);
    EXPECT_TRUE(panel.GetGameObject().Find("NoListingsText")->ActiveSelf());
}

TEST_F(StoreTabsTest, AnUnchangedCatalogueRefillsOnlyAnEmptyPanel)
{
    Launch({{"BonusRollStore", Tab("Rolls", {Rolls("r5", 499, 5)})}, {"EmptyStore", Tab("Empty", {})}});
    Storefronts->SetCurrentStoreVersion("v1");
    auto& filled = Panel("BonusRollStore", false);
    auto& empty = Panel("EmptyStore", false);
    Refresh("All", "BonusRollStore", false);
    Frames(3);
    // Keeps the listing pointers. Comparing pointers tells a list that was kept from one rebuilt
    // with equal contents.
    const auto first = filled.CurrentListings();
    ASSERT_EQ(first.size(), 1U);

    Refresh("All", "BonusRollStore", false);
    EXPECT_EQ(filled.CurrentListings()[0], first[0]) << "same version: the filled panel keeps its listings";
    EXPECT_EQ(empty.CurrentStoreVersion(), "v1") << "the empty panel took the refresh";

    // The new version alone changes nothing; a refresh has to follow. This one names a single tab,
    // so the other panel stays at v1.
    Storefronts->SetCurrentStoreVersion("v2");
    Refresh("BonusRollStore", "BonusRollStore", false);
    ASSERT_EQ(filled.CurrentListings().size(), 1U);
    EXPECT_NE(filled.CurrentListings()[0], first[0]) << "a new version fills again";
    EXPECT_EQ(filled.CurrentStoreVersion(), "v2");
    EXPECT_EQ(empty.CurrentStoreVersion(), "v1") << "a refresh of another tab";
}

TEST_F(StoreTabsTest, PopupAndMainPanelsAnswerOnlyTheirOwnStore)
{
    Launch({{"BonusRollStore", Tab("Rolls", {Rolls("r5", 499, 5)})}});
    auto& main = Panel("BonusRollStore", false);
    auto& popup = Panel("BonusRollStore", true);
    ASSERT_EQ(SetUps.size(), 2U);
    EXPECT_TRUE(SetUps[1].IsPopup);

    // Both panels show the same storefront, so only the popup flag decides which of them takes the
    // refresh.
    Refresh("All", "BonusRollStore", true);
    EXPECT_TRUE(main.CurrentListings().empty());
    ASSERT_EQ(popup.CurrentListings().size(), 1U);
    EXPECT_EQ(popup.CurrentListings()[0]->StoreType, std::optional<std::string>("popup"));

    Refresh("All", "BonusRollStore", false);
    ASSERT_EQ(main.CurrentListings().size(), 1U);
    DomainEvents::Raise(StoreTabChangeEvent {true, "Other"});
    EXPECT_FALSE(popup.IsOnCurrentTab());
    EXPECT_TRUE(main.IsOnCurrentTab());
}

TEST_F(StoreTabsTest, ADeferredPanelFillsAfterItsDelayOneCellPerFrame)
{
    Launch({{"ScratchersStore",
        Tab("Scratchers", {Rolls("a", 199, 1), Rolls("b", 299, 2), Rolls("c", 399, 3), Rolls("d", 499, 4)})}});
    auto& panel = Panel("ScratchersStore", false, true);
    // Another tab is selected, so the delay applies: at 2.5 seconds the panel is still empty, and
    // at 2.7 it has passed 2.6 and holds its four listings.
    Refresh("ScratchersStore", "BonusRollStore", false, 2.6);
    EXPECT_TRUE(panel.IsPopulatingDeferred());
    EXPECT_TRUE(panel.CurrentListings().empty());
    AdvanceTime(2.5);
    EXPECT_TRUE(panel.CurrentListings().empty()) << "not before its delay";
    AdvanceTime(0.2);
    ASSERT_EQ(panel.CurrentListings().size(), 4U);

    auto* list = panel.GetGameObject().Find("Listings");
    const auto* binding = list->GetComponent<CollectionBinding>();
    std::vector<std::size_t> counts;
    // The listings arrive together but the cells do not. The count is taken before each frame, and
    // six frames are more than four cells need at one a frame.
    for (int frame = 0; frame < 6; ++frame) {
        counts.push_back(list->ChildCount());
        Frames(1);
    }
    EXPECT_EQ(list->ChildCount(), 4U);
    // The counts are unsigned, so a drop would wrap to a huge difference and fail the check as
    // well.
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i] - counts[i - 1], 1U) << "frame " << i;
    EXPECT_FALSE(panel.IsPopulatingDeferred());
    EXPECT_EQ(binding->maxItemsToInstantiatePerFrame, 0) << "the limit is lifted once the panel is filled";

    // The selected tab fills at once, deferred or not.
    auto& selected = Panel("ScratchersStore", false, true);
    // The delay is the same 2.6 seconds, but the panel's own tab is selected, so the listings are
    // there before any time passes.
    Refresh("ScratchersStore", "ScratchersStore", false, 2.6);
    EXPECT_EQ(selected.CurrentListings().size(), 4U);
}

} // namespace
} // namespace ruvo::ui
