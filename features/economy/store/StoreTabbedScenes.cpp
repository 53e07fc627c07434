/*
 * Builds the object trees of the tabbed store and its popup form, with binding components that
 * refer to view model properties and methods by name. Both forms share BuildStoreBody, which first
 * makes the cell, tab and panel templates and then hands them to the collection bindings that fill
 * the tab strip and the panel area. The builders add a view model after the children and bindings
 * it serves. RegisterTypes makes the view model types known to the registry.
 */
#include "features/economy/store/StoreTabbedScenes.h"

#include "features/economy/store/StoreListingViewModelVeoV2.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StoreTabContentViewModel.h"
#include "features/economy/store/StoreTabViewModel.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV2.h"
#include "features/economy/store/StorefrontViewModelVeoV2.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/widgets/layout/LayoutElements.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

// Components run from 0 to 1 with alpha last, so this black covers 60 percent and lets 40 percent
// of the screen behind it show.
constexpr engine::Color Dim {0, 0, 0, 0.6F};
constexpr engine::Color Shade {0.8F, 0.43F, 0.22F, 1};
constexpr engine::Color CellBacking {0.93F, 0.79F, 0.63F, 1};

// With controlHeight the column sets its children's heights from their layout values, as the
// listing cells need; without it the children keep the height of their own rect, as the credit
// lines do.
void ColumnLayout(engine::GameObject& object, float spacing, bool controlHeight)
{
    auto& layout = object.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = spacing;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = controlHeight;
    layout.ChildControlWidth = true;
}

// The binding holds a handle to the template, not a copy, so the template must stay in the world
// as long as the list may still make items from it.
CollectionBinding& BindList(engine::GameObject& list, const char* property, engine::GameObject& itemTemplate)
{
    auto& binding = list.AddComponent<CollectionBinding>();
    binding.propertyName = property;
    binding.itemPrefab = engine::Handle<engine::GameObject>(&itemTemplate);
    return binding;
}

// The earn buttons under the panels: the bonus-roll or scratcher video and the offerwall.
void BuildEarnButtons(engine::World& world, engine::GameObject& parent)
{
    auto& earn = AddRect(world, parent, "Earn", BottomBand(80, 16));
    BindActive(earn, "IsAnyEarningAvailable");
    // This button and ScratcherVideo below take the same left half of the row, 16 units narrower
    // than the half. Two separate properties decide which one shows, and they would overlap if
    // both were true.
    auto& video = AddButton(world, earn, "WatchVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        {0.76F, 0.18F, 1, 1}, "WatchVideo");
    AddBoundLabel(world, video, "Text", Stretch(), "IncentivizedVideoButtonTextBonusRoll", 26, Palette::White);
    BindActive(video, "IsIncentivizedVideoAvailable");
    auto& scratcher = AddButton(world, earn, "ScratcherVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        {0.76F, 0.18F, 1, 1}, "WatchScratcherVideo");
    AddBoundLabel(world, scratcher, "Text", Stretch(), "IncentivizedVideoButtonTextScratcher", 26, Palette::White);
    BindActive(scratcher, "ShowScratcherVideoButton");
    auto& offerwall = AddButton(world, earn, "Offerwall", {{0.5F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        Palette::Gold, "VisitOfferwall");
    AddBoundLabel(world, offerwall, "Text", Stretch(), "OfferwallButtonText", 26, Palette::Ink);
    BindActive(offerwall, "IsOfferwallAvailable");
}

// The store's body: title and message, the tab strip, the panels, the earn buttons, the vanity information.
void BuildStoreBody(engine::World& world, engine::GameObject& root, bool popup)
{
    auto& backing = AddPanel(world, root, "Backing", Stretch(), Palette::White);
    backing.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "TabbedStoreBacking"));
    AddBoundLabel(world, root, "TitleText", TopBand(90, 10), "TitleText", 50, Palette::Gold);
    auto& info = AddPanel(world, root, "AdditionalInfo", TopBand(90, 100), Palette::Paper).GetGameObject();
    AddBoundLabel(
        world, info, "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -10}}, "AdditionalInfo", 26, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(info, "ShouldShowAdditionalInfo");

    // The cell comes before the panel because the panel's list binding needs a handle to it. The
    // holder is switched off once the templates are built, so they are not drawn themselves.
    auto& templates = AddRect(world, root, "Templates", Stretch());
    auto& cell = StoreTabbedScenes::BuildListingCellV2(world, templates, "ListingCell");
    auto& tab = StoreTabbedScenes::BuildStoreTab(world, templates);
    auto& panel = StoreTabbedScenes::BuildStoreTabContent(world, templates, cell, true);
    templates.SetActive(false);

    // The tab strip: one button per tab, expanded ones at their width and condensed ones sharing the rest.
    auto& strip = AddRect(world, root, "StoreTabs", TopBand(80, 200));
    auto& row = strip.AddComponent<uikit::HorizontalLayoutGroup>();
    row.Spacing = 8;
    // Forced expansion would stretch the expanded tabs as well; without it, spare width goes to
    // the tabs that ask for a flexible width, which are the condensed ones.
    row.ChildForceExpandWidth = false;
    row.ChildControlWidth = true;
    row.ChildControlHeight = true;
    BindList(strip, "StoreTabs", tab);

    // The panels lie on one another; only the current one is visible.
    auto& contents = AddRect(world, root, "StoreTabContents", {{0, 0}, {1, 1}, {0.5F, 1}, {0, -290}, {-32, -400}});
    // The area hangs from the top edge by its pivot: in a root 540 by 960 it starts 290 below the
    // top and is 508 by 560, which leaves 110 units under it for the earn buttons.
    BindList(contents, "StoreTabContents", panel);

    // These two parts are built for the popup alone, so the main store has no objects for their
    // properties.
    if (popup) {
        auto& none = AddLabel(
            world, root, "NoStoreFrontText", Centered(560, 80), "Nothing to buy here right now.", 30, Palette::White);
        BindActive(none.GetGameObject(), "ShowNoStoreFrontText");
        auto& freeRoll = AddButton(
            world, root, "WatchIncentivizedAd", BottomBand(70, 104), "", Palette::Gold, "WatchIncentivizedAd");
        AddBoundLabel(world, freeRoll, "Text", Stretch(), "IncentivizedAdButtonText", 26, Palette::Ink);
        BindActive(freeRoll, "ShowIncentivizedAdButton");
    }
    BuildEarnButtons(world, root);

    auto& vanityInfo = AddPanel(world, root, "VanityInfoPopup", Centered(560, 260), Palette::Paper).GetGameObject();
    AddBoundLabel(world, vanityInfo, "ItemName", TopBand(80, 20), "PopupItemName", 36, Palette::Ink);
    AddButton(world, vanityInfo, "Close", BottomBand(70, 20), "OK", Palette::Go, "ToggleVanityInfoPopup");
    BindActive(vanityInfo, "IsVanityInfoPopupActivated");

    // Built in both forms; the IsPopup binding, not the popup parameter, decides whether it shows.
    auto& close = AddButton(
        world, root, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {72, 72}}, "X", Palette::Paper, "Dismiss");
    BindActive(close, "IsPopup");
}

} // namespace

namespace StoreTabbedScenes {

// One type stands for the whole set, since they are registered together: if it is found, a
// repeated call returns without defining them twice.
void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StorefrontViewModelVeoV2)))
        return;
    // The credit lines are the live store's.
    StoreScreenScene::RegisterTypes(registry);
    StorefrontViewModelVeoV2::Register(registry);
    StorefrontPopupViewModelVeoV2::Register(registry);
    StoreTabViewModel::Register(registry);
    StoreTabContentViewModel::Register(registry);
    StoreListingViewModelVeoV2::Register(registry);
}

engine::GameObject& BuildStoreTab(engine::World& world, engine::GameObject& templates)
{
    auto& tab = AddButton(
        world, templates, "StoreTab", {{0, 0}, {0, 1}, {0, 0.5F}, {0, 0}, {150, 0}}, "", Palette::Paper, "ShowTab");
    // The strip's row reads this element, and the binding next to it fills it from TabsLayout.
    // That is how a change of selection resizes the tab; the 150 in the rect is just the starting
    // width.
    tab.AddComponent<uikit::LayoutElement>();
    tab.AddComponent<LayoutElementBinding>().propertyName = "TabsLayout";
    auto& selected = AddPanel(world, tab, "Selected", Stretch(), Palette::Gold).GetGameObject();
    BindActive(selected, "IsOnCurrentTab");
    auto& icon = AddRect(world, tab, "TabIcon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {6, 0}, {48, 48}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "TabIcon";
    AddBoundLabel(world, tab, "TabName", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-12, 0}}, "TabName", 24, Palette::Ink);
    // Anchored by its top right corner and shifted by 6 and 14, the marker sticks out 6 units to
    // the right of the tab and 14 above it; 64 by 16 of its 70 by 30 lie over the button.
    auto& sale = AddPanel(world, tab, "SaleMarker", {{1, 1}, {1, 1}, {1, 1}, {6, 14}, {70, 30}}, Palette::Alert)
                     .GetGameObject();
    AddLabel(world, sale, "Text", Stretch(), "SALE", 18, Palette::White);
    BindActive(sale, "StoreTabOnSale");
    tab.AddComponent<StoreTabViewModel>();
    return tab;
}

// Makes the panel template. listingCell must already exist, and deferSecondaryTabs is passed
// straight to the view model's _populateSecondaryTabsDeferred.
engine::GameObject& BuildStoreTabContent(
    engine::World& world, engine::GameObject& templates, engine::GameObject& listingCell, bool deferSecondaryTabs)
{
    auto& panel = AddRect(world, templates, "StoreTabContent", Stretch());
    // The list starts with no height and its pivot at the top, so the fitter makes it grow
    // downwards. Two cells of 250 with a spacing of 12 come to 512.
    auto& list = AddRect(world, panel, "Listings", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
    ColumnLayout(list, 12, true);
    auto& fitter = list.AddComponent<uikit::ContentSizeFitter>();
    fitter.VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    auto& binding = BindList(list, "Listings", listingCell);
    auto& none
        = AddLabel(world, panel, "NoListingsText", TopBand(80, 40), "No offers in this tab yet.", 28, Palette::White);
    BindActive(none.GetGameObject(), "ShowNoListingsText");
    auto& content = panel.AddComponent<StoreTabContentViewModel>();
    content._populateSecondaryTabsDeferred = deferSecondaryTabs;
    // Gives the view model direct access to the list's binding, which sits on a child object and
    // not on the panel itself.
    content._listingsCollectionBinding = engine::Handle<CollectionBinding>(&binding);
    return panel;
}

// Nests three panels to draw a frame. With a height of 250 the shading is 242, showing 4 units of
// border on every side, and the inner panel is 236. The panel is also raised by 3, so the shading
// shows 3 units left and right, 6 at the bottom and none at the top.
engine::GameObject& BuildListingCellV2(engine::World& world, engine::GameObject& templates, const std::string& name)
{
    constexpr float Height = 250;
    // The border, then the shading inside it, then the panel.
    auto& border = AddPanel(world, templates, name, {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, Height}}, Palette::Paper)
                       .GetGameObject();
    border.AddComponent<ColorBinding>().propertyName = "BorderColor";
    // The column of listings controls its children's heights, so the height must be given here as
    // well as in the rect.
    border.AddComponent<uikit::LayoutElement>().PreferredHeightValue = Height;
    auto& shading
        = AddPanel(world, border, "Shading", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-8, -8}}, Shade).GetGameObject();
    shading.AddComponent<ColorBinding>().propertyName = "ShadingColor";
    auto& panel = AddPanel(world, shading, "Panel", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 3}, {-6, -6}}, CellBacking)
                      .GetGameObject();
    panel.AddComponent<ColorBinding>().propertyName = "TopBackgroundColor";

    auto& header = AddPanel(world, panel, "Header", TopBand(50), Palette::Sky).GetGameObject();
    header.AddComponent<ColorBinding>().propertyName = "HeaderColor";
    AddBoundLabel(world, header, "DisplayName", {{0, 0}, {1, 1}, {0, 0.5F}, {16, 0}, {-180, 0}}, "DisplayName", 28,
        Palette::White, uikit::TextAnchor::MiddleLeft);

    auto& icon = AddRect(world, panel, "Icon", {{0, 1}, {0, 1}, {0, 1}, {12, -60}, {80, 80}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "IconImage";
    BindActive(icon, "IsNullIconImage", true);

    // The line template sits in its own switched-off holder, so that the lines made for
    // CreditItems are the ones that show.
    auto& lineTemplates = AddRect(world, panel, "Templates", Stretch());
    auto& line = StoreScreenScene::BuildCreditLine(world, lineTemplates);
    lineTemplates.SetActive(false);
    // The lines start 100 units from the left, past the icon that ends at 92, and stop 230 short
    // of the right edge.
    auto& credits = AddRect(world, panel, "CreditItems", {{0, 1}, {1, 1}, {0, 1}, {100, -58}, {-330, 140}});
    ColumnLayout(credits, 0, false);
    BindList(credits, "CreditItems", line);

    StoreScreenScene::BuildSaleAndPrice(world, panel, "TimerBackgroundColor");

    // The view model goes on the border because that is the cell's outermost object, the one
    // returned as the list's template.
    auto& cell = border.AddComponent<StoreListingViewModelVeoV2>();
    cell._defaultStampSprite = GradientSprite(Palette::Alert, {0.62F, 0.1F, 0.12F, 1}, "TabbedStoreDefaultStamp");
    return border;
}

StorefrontViewModelVeoV2& BuildTabbedStorefront(engine::World& world, engine::GameObject& root, bool main)
{
    BuildStoreBody(world, root, false);
    // The scene's setting comes before the view model wakes: it decides the main store's registrations.
    const bool wasActive = root.ActiveSelf();
    // Adding the component to an active root would wake it at once, with _isMainStorefront still
    // at its default.
    root.SetActive(false);
    auto& screen = root.AddComponent<StorefrontViewModelVeoV2>();
    screen._isMainStorefront = main;
    // Restores the former state: an active root wakes the view model now with the setting in
    // place, and an inactive one stays asleep until its owner activates it.
    root.SetActive(wasActive);
    return screen;
}

StorefrontPopupViewModelVeoV2& BuildTabbedStorefrontPopup(engine::World& world, engine::GameObject& root)
{
    // As a raycast target the backdrop takes the taps that miss the popup, so they do not reach
    // the screen beneath.
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    auto& contents = AddRect(world, root, "Contents", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-24, -60}});
    BuildStoreBody(world, contents, true);
    // The view model sits on the root, above both the backdrop and the contents. It has no main
    // store setting to make first, so the root's active state is left alone.
    return root.AddComponent<StorefrontPopupViewModelVeoV2>();
}

} // namespace StoreTabbedScenes

} // namespace ruvo::ui
