/*
 * Builds the widget trees of the earlier stores in code: the first-generation storefront as page
 * or popup in two layouts, the legacy storefront, and the two shortfall popups. Widgets are tied
 * to view models by property and command names given as strings, so a name here has to match one
 * that the view model registers. Each storefront builder makes its cell patterns under a
 * switched-off Templates object, hands them to the lists, and puts the screen's view model on the
 * root. BuildShortfall reuses BuildStorefront for the store inside its card. Positions are fixed
 * numbers that depend on each other, so moving one band usually means moving its neighbours.
 */
#include "features/economy/store/StoreEarlierScenes.h"

#include "features/economy/commodities/CommodityImageBinding.h"
#include "features/economy/store/InsufficientInventoryViewModel.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StoreStaticSkins.h"
#include "features/economy/store/StorefrontEntryViewModel.h"
#include "features/economy/store/StorefrontLegacyViewModel.h"
#include "features/economy/store/StorefrontScratcherGroupViewModelVeo.h"
#include "features/economy/store/StorefrontViewModel.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

constexpr engine::Color CellBacking {0.93F, 0.79F, 0.63F, 1};
constexpr engine::Color Selected {0.99F, 0.93F, 0.55F, 1};
// Laid over the full root behind each popup's contents; the alpha of 0.6 lets the screen below
// show through.
constexpr engine::Color Dim {0, 0, 0, 0.6F};
// Second colour of the dumptruck sprites' gradients, for rolls and diamonds alike.
constexpr engine::Color Shade {0.8F, 0.43F, 0.22F, 1};
constexpr engine::Color Bonus {0.16F, 0.45F, 0.2F, 1};

// A vertical list as tall as its cells, bound to the view model's collection.
using StoreScreenScene::AddList;

// The rectangle stretches with its parent, hangs from the top edge and is shortened by both
// margins. With top 348 and bottom 120 it is 468 shorter than the parent and ends 120 above its
// lower edge.
engine::GameObject& AddColumn(engine::World& world, engine::GameObject& root, float top, float bottom)
{
    auto& column = AddRect(world, root, "Listings", {{0, 0}, {1, 1}, {0.5F, 1}, {0, -top}, {-32, -top - bottom}});
    auto& layout = column.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 12;
    layout.ChildForceExpandHeight = false;
    // The column sets the width of its lists but not their height, because each list is as tall as
    // its own cells.
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    return column;
}

// The callers add this before their other widgets, so that it is the first child and the rest lies
// over it.
void AddBacking(engine::World& world, engine::GameObject& root)
{
    auto& backing = AddPanel(world, root, "Backing", Stretch(), Palette::White);
    backing.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "StoreBacking"));
}

// The storefront buttons of both earlier stores.
void AddTabs(engine::World& world, engine::GameObject& root, float top, const char* scratchersActive)
{
    // Three buttons of about a third of the width each, 16 narrower than their share to leave
    // gaps. The first has no visibility binding and always shows; the property for the second
    // comes from the caller, as the two stores name it differently.
    auto& tabs = AddRect(world, root, "Tabs", TopBand(60, top));
    AddButton(world, tabs, "BonusRolls", {{0, 0}, {0.33F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "Bonus Rolls",
        Palette::Gold, "ShowBonusRolls");
    auto& scratchers = AddButton(world, tabs, "Scratchers", {{0.33F, 0}, {0.66F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Scratchers", Palette::Paper, "OpenScratchers");
    BindActive(scratchers, scratchersActive);
    auto& coins = AddButton(world, tabs, "MazeCoins", {{0.66F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Maze Coins", Palette::Paper, "ShowMazeCoins");
    BindActive(coins, "IsMazeActive");
}

// The first-generation store's body: title and message, the storefront buttons, the marquee of a page, the
// remove-ads and other listings, the scratcher groups, the earn buttons, the vanity information and the close button.
void BuildFirstGenerationBody(engine::World& world, engine::GameObject& root, bool popup, bool listLayout)
{
    // A popup differs here only in having no marquee, and the list layout in its cells and in
    // captions that come from the view model. The order of the calls is the order of the children.
    AddBacking(world, root);
    AddBoundLabel(world, root, "Title", TopBand(40, 8), "Title", 26, Palette::Paper);
    AddBoundLabel(world, root, "TitleText", TopBand(70, 44), "TitleText", 46, Palette::Gold);
    auto& info = AddPanel(world, root, "AdditionalInfo", TopBand(84, 118), Palette::Paper).GetGameObject();
    AddBoundLabel(
        world, info, "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -10}}, "AdditionalInfo", 24, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(info, "ShouldShowAdditionalInfo");
    AddTabs(world, root, 210, "ShowScratcherIcon");
    // The tabs start at 210 and are 60 high, so the first free row, with a gap of 12, is at 282.
    float top = 282;
    if (!popup) {
        auto& marquee = AddPanel(world, root, "Marquee", TopBand(56, top), Palette::Gold).GetGameObject();
        AddLabel(world, marquee, "Text", Stretch(), "Today's offers", 26, Palette::Ink);
        BindActive(marquee, "ShouldShowMarquee");
        // The marquee's 56 plus a gap of 10 moves the listings to 348. The room is set aside when
        // the page is built, also when ShouldShowMarquee later hides the marquee.
        top += 66;
    }

    auto& templates = AddRect(world, root, "Templates", Stretch());
    // The cell comes first because the scratcher group's own list uses the same pattern.
    auto& cell = StoreEarlierScenes::BuildEntryCell(world, templates, listLayout);
    auto& group = StoreEarlierScenes::BuildScratcherGroup(world, templates, cell);
    // Switches off the parent and not the patterns, so they are not seen themselves while their
    // own active flag stays set.
    templates.SetActive(false);

    auto& column = AddColumn(world, root, top, 120);
    auto& noAds = AddList(world, column, "ListingsWithoutAds", "ListingsWithoutAds", cell, 10);
    // The visibility hangs on a different property from the one that fills the list.
    BindActive(noAds, "NonScratcherStoreListingsBanner");
    AddList(world, column, "ListingsWithAds", "ListingsWithAds", cell, 10);
    auto& groups = AddList(world, column, "ScratcherGroups", "CommodityListingOrder", group, 16);
    BindActive(groups, "ShowNewScratchersStore");

    // The earn buttons: a rewarded video for bonus rolls or for a scratcher, and the offerwall.
    auto& earn = AddRect(world, root, "Earn", BottomBand(80, 16));
    // Hides the whole row when there is nothing to earn; inside it each button still follows its
    // own property.
    BindActive(earn, "IsAnyEarningAvailable");
    auto& video = AddButton(world, earn, "WatchVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        listLayout ? "" : "Watch an Ad", {0.76F, 0.18F, 1, 1}, "WatchVideo");
    if (listLayout)
        AddBoundLabel(world, video, "Text", Stretch(), "IncentivizedVideoButtonTextBonusRoll", 24, Palette::White);
    BindActive(video, "IsIncentivizedVideoAvailable");
    // Takes the same left half as WatchVideo, so the view model should offer only one of the two
    // at a time.
    auto& scratcher = AddButton(world, earn, "WatchScratcherVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "", {0.76F, 0.18F, 1, 1}, "WatchScratcherVideo");
    AddBoundLabel(world, scratcher, "Text", Stretch(), "EarnScratchersText", 24, Palette::White);
    BindActive(scratcher, "ShowScratcherVideoButton");
    auto& offerwall = AddButton(world, earn, "Offerwall", {{0.5F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        listLayout ? "" : "Earn Bonus Rolls", Palette::Gold, "VisitOfferwall");
    if (listLayout)
        AddBoundLabel(world, offerwall, "Text", Stretch(), "OfferwallButtonText", 24, Palette::Ink);
    BindActive(offerwall, "IsOfferwallAvailable");

    // Kept hidden in the tree until IsVanityInfoPopupActivated turns true. Its OK button sends the
    // toggle command, so it closes the panel by flipping the same state that opened it.
    auto& vanityInfo = AddPanel(world, root, "VanityInfoPopup", Centered(560, 260), Palette::Paper).GetGameObject();
    AddBoundLabel(world, vanityInfo, "ItemName", TopBand(80, 20), "PopupItemName", 36, Palette::Ink);
    AddButton(world, vanityInfo, "Close", BottomBand(70, 20), "OK", Palette::Go, "ToggleVanityInfoPopup");
    BindActive(vanityInfo, "IsVanityInfoPopupActivated");

    auto& close = AddButton(
        world, root, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {64, 64}}, "X", Palette::Paper, "Dismiss");
    // The button is built for pages too, but only a screen that reports itself as a popup shows
    // it.
    BindActive(close, "IsPopup");
}

// A popup's own rewarded videos (bonus rolls or maze coins), above the earn buttons.
void AddPopupAdButtons(engine::World& world, engine::GameObject& body)
{
    // The earn row starts at 16 and is 80 high, so it ends at 96, and this band begins 8 above it.
    // Both buttons fill the band, so they are meant as alternatives, each with its own property.
    auto& ads = AddRect(world, body, "PopupAds", BottomBand(64, 104));
    auto& rolls
        = AddButton(world, ads, "WatchBonusRollsAd", Stretch(), "", Palette::Gold, "WatchIncentivizedBonusRollsAd");
    AddBoundLabel(world, rolls, "Text", Stretch(), "IncentivizedBonusRollsAdButtonText", 24, Palette::Ink);
    BindActive(rolls, "ShowIncentivizedAdButton");
    auto& coins
        = AddButton(world, ads, "WatchMazeCoinsAd", Stretch(), "", Palette::Gold, "WatchIncentivizedMazeCoinsAd");
    AddBoundLabel(world, coins, "Text", Stretch(), "IncentivizedMazeCoinsAdButtonText", 24, Palette::Ink);
    BindActive(coins, "ShowIncentivizedMazeCoinsAdButton");
}

} // namespace

namespace StoreEarlierScenes {

// Covers the storefront, entry, group and shortfall view models that the builders below attach,
// after the types of StoreScreenScene, whose list builder is reused here. A new view model for
// these scenes belongs in this list as well.
void RegisterTypes(engine::TypeRegistry& registry)
{
    StoreScreenScene::RegisterTypes(registry);
    StorefrontViewModel::Register(registry);
    StorefrontPopupViewModel::Register(registry);
    StorefrontViewModelVeo::Register(registry);
    StorefrontPopupViewModelVeo::Register(registry);
    StorefrontLegacyViewModel::Register(registry);
    StorefrontPopupLegacyViewModel::Register(registry);
    StorefrontEntryViewModel::Register(registry);
    StorefrontEntryViewModelVeo::Register(registry);
    StorefrontEntryLegacyViewModel::Register(registry);
    StorefrontScratcherGroupViewModelVeo::Register(registry);
    InsufficientInventoryLegacyViewModel::Register(registry);
    InsufficientInventoryViewModel::Register(registry);
}

// Builds one pattern cell for both layouts. The list layout adds a bound background colour, reads
// the price from another property and gets the Veo view model; the rest of the tree is shared, so
// a change to it reaches both stores.
engine::GameObject& BuildEntryCell(engine::World& world, engine::GameObject& templates, bool listLayout)
{
    auto& entry = AddPanel(world, templates, "EntryCell", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 150}}, CellBacking)
                      .GetGameObject();
    // No preferred height is set here; the heights are given to the view model further down.
    entry.AddComponent<uikit::LayoutElement>();
    if (listLayout)
        entry.AddComponent<ColorBinding>().propertyName = "BackgroundColour";
    auto& icon = AddRect(world, entry, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {10, 0}, {100, 100}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "Icon";
    // The text starts at 122 and is 350 narrower than the cell, which leaves 228 free on the
    // right. The tags, savings and buy button there are 190 wide and stand 10 from the edge, so
    // they need 200 of it.
    AddBoundLabel(world, entry, "ListingName", {{0, 1}, {1, 1}, {0, 1}, {122, -8}, {-350, 36}}, "DisplayName", 28,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, entry, "Quantity", {{0, 1}, {1, 1}, {0, 1}, {122, -46}, {-350, 32}}, "Quantity", 26,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    auto& extra = AddBoundLabel(world, entry, "ExtraCredits", {{0, 0}, {1, 1}, {0, 1}, {122, -80}, {-350, -86}},
        "ExtraCredits", 20, Bonus, uikit::TextAnchor::UpperLeft);
    BindActive(extra.GetGameObject(), "HasExtraCreditsInfo");
    // Sits over the lower right corner of the icon: the icon ends at 110, and this one runs from
    // 86 to 120, just short of the text at 122.
    auto& bonus = AddRect(world, entry, "Bonus1", {{0, 0}, {0, 0}, {0, 0}, {86, 6}, {34, 34}});
    bonus.AddComponent<uikit::Image>();
    bonus.AddComponent<CommodityImageBinding>().propertyName = "Bonus1Sprite";
    BindActive(bonus, "HasBonusItem");

    // The server's banner text (not on the best value), the savings.
    const RectSpec tag {{1, 1}, {1, 1}, {1, 1}, {-10, -8}, {190, 32}};
    // The banner and the best-value mark use the same rectangle, so their two properties must not
    // be true together.
    auto& banner = AddPanel(world, entry, "Banner", tag, Palette::Alert).GetGameObject();
    BindActive(banner, "ShouldBannerTextShow");
    AddBoundLabel(world, banner, "Text", Stretch(), "BannerText", 20, Palette::White);
    auto& best = AddPanel(world, entry, "BestValue", tag, Palette::Go).GetGameObject();
    BindActive(best, "IsBestValue");
    AddLabel(world, best, "Text", Stretch(), "BEST VALUE", 20, Palette::Ink);
    AddBoundLabel(world, entry, "Savings", {{1, 1}, {1, 1}, {1, 1}, {-10, -44}, {190, 28}}, "SavingsText", 22, Bonus);

    auto& buy
        = AddButton(world, entry, "Buy", {{1, 0}, {1, 0}, {1, 0}, {-10, 12}, {190, 60}}, "", Palette::Go, "BuyListing");
    // The button is made without a caption of its own and this label supplies the price, which
    // differs by layout in the property it reads.
    AddBoundLabel(world, buy, "Price", Stretch(), listLayout ? "DisplayPrice" : "LocalizedPrice", 26, Palette::Ink);
    auto& timer = AddBoundLabel(world, entry, "RemainingTime", {{0, 0}, {1, 0}, {0, 0}, {122, 6}, {-350, 24}},
        "RemainingTime", 18, Palette::Ink, uikit::TextAnchor::MiddleLeft);
    BindActive(timer.GetGameObject(), "ShouldShowTimer");

    // The two branches make different types, so the first is cast to the common base to give the
    // expression one type.
    ViewModel& cell = listLayout ? static_cast<ViewModel&>(entry.AddComponent<StorefrontEntryViewModelVeo>())
                                 : entry.AddComponent<StorefrontEntryViewModel>();
    // The cast back is unchecked and relies on the Veo cell deriving from
    // StorefrontEntryViewModel; it lets both layouts share the settings below.
    auto& first = static_cast<StorefrontEntryViewModel&>(cell);
    // The normal height equals the 150 the panel is built with; an expanded cell and one without a
    // bonus card get 30 more.
    first._normalEntryHeight = 150;
    first._withAdsEntryHeight = 150;
    first._expandedEntryHeight = 180;
    first._noBonusCardHeight = 180;
    // Each bundle size gets gold with a different second colour, so the sizes can be told apart on
    // screen.
    first._dumptruckOfRollsSprite = GradientSprite(Palette::Gold, Shade, "DumptruckOfRolls");
    first._basketOfRollsSprite = GradientSprite(Palette::Gold, Palette::Sky, "BasketOfRolls");
    first._scoopOfRollsSprite = GradientSprite(Palette::Gold, Palette::Go, "ScoopOfRolls");
    first._pileOfRollsSprite = GradientSprite(Palette::Gold, Palette::Alert, "PileOfRolls");
    first._barrelOfRollsSprite = GradientSprite(Palette::Gold, Palette::Deep, "BarrelOfRolls");
    first._handfulOfRollsSprite = GradientSprite(Palette::Gold, Palette::Paper, "HandfulOfRolls");
    return entry;
}

// Builds the pattern for one scratcher group, a banner above a list of its listings. The cell
// passed in becomes the pattern of that inner list, so it must exist before this is called.
engine::GameObject& BuildScratcherGroup(engine::World& world, engine::GameObject& templates, engine::GameObject& cell)
{
    auto& group = AddRect(world, templates, "ScratcherGroup", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 60}});
    auto& layout = group.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 8;
    layout.ChildForceExpandHeight = false;
    // Unlike the listings column, the group does set its children's heights, which is what makes
    // the banner's preferred height of 56 count.
    layout.ChildControlHeight = true;
    layout.ChildControlWidth = true;
    auto& fitter = group.AddComponent<uikit::ContentSizeFitter>();
    // Lets the group grow with its contents instead of keeping the 60 it starts with: a banner of
    // 56, the spacing of 8 and a list 310 tall make 374.
    fitter.VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    auto& banner = AddPanel(world, group, "Banner", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 56}}, Palette::Deep);
    banner.GetGameObject().AddComponent<ImageBinding>().propertyName = "Banner";
    banner.GetGameObject().AddComponent<uikit::LayoutElement>().PreferredHeightValue = 56;
    AddBoundLabel(world, banner.GetGameObject(), "BannerText", {{0, 0}, {1, 1}, {0, 0.5F}, {16, 0}, {-90, 0}},
        "BannerText", 28, Palette::White, uikit::TextAnchor::MiddleLeft);
    // Stays inside the 90 that the banner text leaves free across the width: the text starts at
    // 16, so 74 remain on the right, and the button takes 48 plus a margin of 8.
    AddButton(world, banner.GetGameObject(), "LootInfo", {{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-8, 0}, {48, 48}}, "i",
        Palette::Paper, "ShowLootInfo");
    AddList(world, group, "OrderedListings", "OrderedListings", cell, 10);
    auto& view = group.AddComponent<StorefrontScratcherGroupViewModelVeo>();
    view._REZBanner = GradientSprite({0.55F, 0.2F, 0.7F, 1}, Palette::Deep, "REZScratchersBanner");
    view._superBanner = GradientSprite(Palette::Sky, Palette::Deep, "SuperScratchersBanner");
    view._megaBanner = GradientSprite(Palette::Alert, Palette::Deep, "MegaScratchersBanner");
    view._commonBanner = GradientSprite(Palette::Go, Palette::Deep, "CommonScratchersBanner");
    return group;
}

// Splits the kind into two independent choices, popup or page and list or plain layout, builds the
// shared body from them and then attaches the matching view model. The view model goes on the root
// in each case, even when the widgets sit in a Contents object below it.
StorefrontViewModel& BuildStorefront(engine::World& world, engine::GameObject& root, FirstGeneration kind, bool main)
{
    const bool popup = kind == FirstGeneration::Popup || kind == FirstGeneration::ListPopup;
    const bool listLayout = kind == FirstGeneration::ListPage || kind == FirstGeneration::ListPopup;
    engine::GameObject* body = &root;
    if (popup) {
        // As a raycast target the dimmed panel catches touches beside the contents, so they do not
        // reach the screen underneath.
        AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
        // Centred and smaller than the root by 24 and 60, which leaves 12 free at each side and 30
        // above and below.
        body = &AddRect(world, root, "Contents", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-24, -60}});
    }
    BuildFirstGenerationBody(world, *body, popup, listLayout);
    if (popup)
        AddPopupAdButtons(world, *body);
    // Set by the switch and dereferenced right after it, so a new kind needs its own case.
    StorefrontViewModel* screen = nullptr;
    switch (kind) {
    case FirstGeneration::Page:
        screen = &root.AddComponent<StorefrontViewModel>();
        break;
    case FirstGeneration::Popup:
        screen = &root.AddComponent<StorefrontPopupViewModel>();
        break;
    case FirstGeneration::ListPage:
        screen = &root.AddComponent<StorefrontViewModelVeo>();
        break;
    case FirstGeneration::ListPopup: {
        // Only the list popup has a second, plain view model on its contents. It is passed on as a
        // handle, which can tell when the object is gone, and not as an owning pointer.
        auto& contents = body->AddComponent<ViewModel>();
        auto& list = root.AddComponent<StorefrontPopupViewModelVeo>();
        list._contents = engine::Handle<ViewModel>(&contents);
        screen = &list;
        break;
    }
    }
    // Set after the switch so that it applies to each of the kinds; the store inside the shortfall
    // popup passes false.
    screen->_isMainStorefront = main;
    return *screen;
}

// The whole cell is one button that sends Select, with no buy button in it: the legacy store buys
// the selected entry through a single button below the list.
engine::GameObject& BuildLegacyEntryCell(engine::World& world, engine::GameObject& templates)
{
    auto& entry = AddButton(
        world, templates, "LegacyEntryCell", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 120}}, "", CellBacking, "Select");
    // Matches the 120 the cell is built with, so a layout that sets heights gives it the same
    // size.
    entry.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 120;
    // Added before the icon and labels, so the selection colour covers the cell's backing but not
    // its contents.
    auto& highlight = AddPanel(world, entry, "Selected", Stretch(), Selected).GetGameObject();
    BindActive(highlight, "IsSelected");
    auto& icon = AddRect(world, entry, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {10, 0}, {90, 90}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "Icon";
    AddBoundLabel(world, entry, "InfoColumn", {{0, 0}, {1, 1}, {0, 0.5F}, {112, 0}, {-330, -12}}, "InfoColumn", 24,
        Palette::Ink, uikit::TextAnchor::MiddleLeft)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddBoundLabel(world, entry, "Savings", {{1, 1}, {1, 1}, {1, 1}, {-12, -6}, {200, 64}}, "SavingsText", 18, Bonus);
    AddBoundLabel(
        world, entry, "Price", {{1, 0}, {1, 0}, {1, 0}, {-12, 10}, {180, 44}}, "LocalizedPrice", 28, Palette::Ink);
    auto& cell = entry.AddComponent<StorefrontEntryLegacyViewModel>();
    // The first colour tells the commodity, gold for rolls, the Go colour for scratchers and sky
    // for diamonds; the second one tells the size within it.
    cell._dumptruckOfRollsSprite = GradientSprite(Palette::Gold, Shade, "DumptruckOfRolls");
    cell._basketOfRollsSprite = GradientSprite(Palette::Gold, Palette::Sky, "BasketOfRolls");
    cell._scoopOfRollsSprite = GradientSprite(Palette::Gold, Palette::Go, "ScoopOfRolls");
    cell._pileOfRollsSprite = GradientSprite(Palette::Gold, Palette::Alert, "PileOfRolls");
    cell._barrelOfRollsSprite = GradientSprite(Palette::Gold, Palette::Deep, "BarrelOfRolls");
    cell._handfulOfRollsSprite = GradientSprite(Palette::Gold, Palette::Paper, "HandfulOfRolls");
    cell._scratchersSmallSprite = GradientSprite(Palette::Go, Palette::Paper, "ScratchersSmall");
    cell._scratchersMediumSprite = GradientSprite(Palette::Go, Palette::Sky, "ScratchersMedium");
    cell._scratchersLargeSprite = GradientSprite(Palette::Go, Palette::Deep, "ScratchersLarge");
    cell._dumptruckOfDiamondsSprite = GradientSprite(Palette::Sky, Shade, "DumptruckOfDiamonds");
    cell._basketOfDiamondsSprite = GradientSprite(Palette::Sky, Palette::Gold, "BasketOfDiamonds");
    cell._scoopOfDiamondsSprite = GradientSprite(Palette::Sky, Palette::Go, "ScoopOfDiamonds");
    cell._pileOfDiamondsSprite = GradientSprite(Palette::Sky, Palette::Alert, "PileOfDiamonds");
    cell._barrelOfDiamondsSprite = GradientSprite(Palette::Sky, Palette::Deep, "BarrelOfDiamonds");
    cell._handfulOfDiamondsSprite = GradientSprite(Palette::Sky, Palette::Paper, "HandfulOfDiamonds");
    return entry;
}

// Builds the older store, where the user selects an entry and then buys it. Page and popup share
// the body and differ in the dimmed panel, the inset and the view model class, and the popup's
// class is returned as its base.
StorefrontLegacyViewModel& BuildLegacyStorefront(engine::World& world, engine::GameObject& root, bool popup)
{
    if (popup)
        AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    // Both branches are references to game objects, so body is the object itself and not a copy;
    // on a page it is the root.
    auto& body = popup ? AddRect(world, root, "Contents", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-24, -60}}) : root;
    AddBacking(world, body);
    AddBoundLabel(world, body, "Title", TopBand(70, 12), "Title", 44, Palette::Gold);
    AddTabs(world, body, 90, "IsScratchersV2Enabled");
    // The scratcher counter and its redeem button, the maze coin name.
    auto& counter = AddPanel(world, body, "Scratchers", TopBand(56, 160), Palette::Paper).GetGameObject();
    // The counter follows ShowScratcherIcon while the tab above follows IsScratchersV2Enabled, so
    // one can show without the other.
    BindActive(counter, "ShowScratcherIcon");
    AddLabel(world, counter, "Label", {{0, 0}, {0.5F, 1}, {0, 0.5F}, {16, 0}, {0, 0}}, "Scratchers:", 24, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, counter, "Count", {{0.3F, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}},
        "DisplayedScratchersCount", 26, Palette::Ink);
    auto& redeem = AddButton(world, counter, "Redeem", {{0.55F, 0.1F}, {0.98F, 0.9F}, {0.5F, 0.5F}, {0, 0}, {0, 0}},
        "Scratch!", Palette::Go, "RedeemScratchers");
    // Depends on HasScratchers alone, so the counter can stand without a redeem button when there
    // is nothing to redeem.
    BindActive(redeem, "HasScratchers");
    auto& coins = AddBoundLabel(world, body, "CoinsText", TopBand(36, 220), "CoinsText", 24, Palette::Gold);
    BindActive(coins.GetGameObject(), "IsMazeActive");

    auto& templates = AddRect(world, body, "Templates", Stretch());
    auto& cell = BuildLegacyEntryCell(world, templates);
    // Switched off once the pattern is complete, so only the list's cells are seen.
    templates.SetActive(false);
    // The coins text ends at 220 + 36 = 256, and the list starts 6 below it. At the bottom the buy
    // button ends at 104 + 72 = 176, which leaves 24 under the list.
    auto& column = AddColumn(world, body, 262, 200);
    AddList(world, column, "Entries", "Listings", cell, 10);

    // The one buy button for the selected entry, the earn buttons.
    AddButton(world, body, "BuySelected", BottomBand(72, 104), "Buy", Palette::Go, "BuySelectedListing");
    auto& earn = AddRect(world, body, "Earn", BottomBand(72, 20));
    BindActive(earn, "IsAnyEarningAvailable");
    auto& video = AddButton(world, earn, "WatchVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Watch an Ad", {0.76F, 0.18F, 1, 1}, "WatchVideo");
    // Bound to ShowBonusRollVideoButton, where the first-generation store uses
    // IsIncentivizedVideoAvailable for the same button. The scratcher video below takes the same
    // half of the row.
    BindActive(video, "ShowBonusRollVideoButton");
    auto& scratcher = AddButton(world, earn, "WatchScratcherVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "", {0.76F, 0.18F, 1, 1}, "WatchScratcherVideo");
    AddBoundLabel(world, scratcher, "Text", Stretch(), "EarnScratchersText", 24, Palette::White);
    BindActive(scratcher, "ShowScratcherVideoButton");
    auto& offerwall = AddButton(world, earn, "Offerwall", {{0.5F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Earn Bonus Rolls", Palette::Gold, "VisitOfferwall");
    BindActive(offerwall, "IsOfferwallAvailable");
    // Has no visibility binding, so unlike in the first-generation store the button also shows on
    // a page.
    AddButton(world, body, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {64, 64}}, "X", Palette::Paper, "Dismiss");

    if (popup)
        return root.AddComponent<StorefrontPopupLegacyViewModel>();
    return root.AddComponent<StorefrontLegacyViewModel>();
}

// Builds the popup for a missing commodity: what is needed, a prompt for diamonds, and a complete
// storefront inside the card. The outer view model sits on the root and the inner store has its
// own, so the two keep separate state.
InsufficientInventoryLegacyViewModel& BuildShortfall(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-24, -60}}, Palette::Paper)
                     .GetGameObject();
    // The text starts at 20 and is 110 narrower than the card, which leaves 90 on the right; the
    // close button takes 72 of that with its margin.
    auto& needs = AddBoundLabel(world, card, "YourNeedsText", {{0, 1}, {1, 1}, {0, 1}, {20, -16}, {-110, 110}},
        "YourNeedsText", 30, Palette::Ink);
    needs.SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    auto& diamonds
        = AddLabel(world, card, "DiamondPrompt", TopBand(50, 130), "Diamonds are sold in the store.", 24, Palette::Ink);
    BindActive(diamonds.GetGameObject(), "ShowDiamondPrompt");
    // The store of the missing commodity, filled by the screen's "PopulateStorefront".
    auto& store = AddRect(world, card, "Store", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, -40}, {-20, -300}});
    BindActive(store, "ShowBuy");
    // A page is asked for, so the inner store brings no dimmed panel or inset of its own. The
    // returned view model is not needed here.
    BuildStorefront(world, store, FirstGeneration::Page, false);
    auto& buy = AddButton(world, card, "Buy", BottomBand(72, 20), "", Palette::Go, "Buy");
    AddBoundLabel(world, buy, "Text", Stretch(), "BuyMoreText", 26, Palette::Ink);
    // Uses the same property as the store above, so the store and its buy button appear and vanish
    // together.
    BindActive(buy, "ShowBuy");
    AddButton(world, card, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {64, 64}}, "X", Palette::Alert, "Dismiss");
    return root.AddComponent<InsufficientInventoryLegacyViewModel>();
}

// The small variant offers nothing to buy: it shows the message, and its one button, labelled OK,
// sends Dismiss.
InsufficientInventoryViewModel& BuildDiamondShortfall(engine::World& world, engine::GameObject& root)
{
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    auto& card = AddPanel(world, root, "Card", Centered(600, 320), Palette::Paper).GetGameObject();
    // The text comes from the view model and may be longer than the card is wide, so it wraps
    // within its 120 high band.
    AddBoundLabel(world, card, "YourNeedsText", TopBand(120, 30), "YourNeedsText", 30, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    AddButton(world, card, "Dismiss", BottomBand(72, 24), "OK", Palette::Go, "Dismiss");
    return root.AddComponent<InsufficientInventoryViewModel>();
}

} // namespace StoreEarlierScenes

} // namespace ruvo::ui
