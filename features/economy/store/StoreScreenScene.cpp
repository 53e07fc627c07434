/*
 * Builds the store screens in code: the main or full-screen storefront, its popup form, the
 * interstitial popups and the cell templates they use. The builders lay out plain objects and
 * attach bindings that name view model properties and methods by string, then add the view model
 * to the root of that part. Lists hold a handle to a cell template kept under a switched-off
 * "Templates" object, and their collection binding supplies the cells. RegisterTypes puts the view
 * models and bindings into the type registry the scene needs. A renamed property must be changed
 * here as well, since the strings are not checked when compiling.
 */
#include "features/economy/store/StoreScreenScene.h"

#include "features/economy/commodities/CommodityImageBinding.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/store/InterstitialPopupViewModel.h"
#include "features/economy/store/StoreCreditItems.h"
#include "features/economy/store/StoreListingViewModelVeoV3.h"
#include "features/economy/store/StorePromotions.h"
#include "features/economy/store/StoreStaticSkins.h"
#include "features/economy/store/StorefrontEntryViewModelVeoV3.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV3.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TapBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"

namespace ruvo::ui {

using namespace scenes;

namespace {

// CellBacking and Shade are starting colours for parts whose colour is bound to the view model.
// Dim has no binding and stays as it is behind the popups.
constexpr engine::Color CellBacking {0.93F, 0.79F, 0.63F, 1};
constexpr engine::Color Dim {0, 0, 0, 0.6F};
constexpr engine::Color Shade {0.8F, 0.43F, 0.22F, 1};

} // namespace

namespace StoreScreenScene {

engine::GameObject& AddList(engine::World& world, engine::GameObject& parent, const char* name,
    const char* listProperty, engine::GameObject& cellTemplate, float spacing)
{
    auto& content = AddRect(world, parent, name, {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 0}});
    auto& layout = content.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = spacing;
    layout.ChildForceExpandHeight = false;
    // The list takes its cells' heights from their preferred size, so a cell needs a LayoutElement
    // with a height. Two listing cells of 300 with a spacing of 10 make a list 610 tall, and the
    // fitter below gives the list that height.
    layout.ChildControlHeight = true;
    layout.ChildControlWidth = true;
    // The list is as tall as its cells, so that the lists stack in the store's column.
    auto& fitter = content.AddComponent<uikit::ContentSizeFitter>();
    fitter.VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    auto& binding = content.AddComponent<CollectionBinding>();
    binding.propertyName = listProperty;
    // The binding holds a handle and not a copy, so the template must stay alive as long as the
    // list does.
    binding.itemPrefab = engine::Handle<engine::GameObject>(&cellTemplate);
    return content;
}

void RegisterTypes(engine::TypeRegistry& registry)
{
    // One type stands for the whole group, which makes a second call harmless. Registering that
    // type elsewhere beforehand would leave the rest of the group out, so register the group
    // through this function.
    if (registry.Find(typeid(StorefrontViewModelVeoV3)))
        return;
    StorefrontViewModelVeoV3::Register(registry);
    StorefrontPopupViewModelVeoV3::Register(registry);
    StoreListingViewModelVeoV3::Register(registry);
    StorefrontEntryViewModelVeoV3::Register(registry);
    StorePromoMarqueeViewModel::Register(registry);
    StorePromoBannerViewModel::Register(registry);
    StoreCreditItemV3::Register(registry);
    StoreCreditItemV2::Register(registry);
    StoreFamilyGiftEntryViewModel::Register(registry);
    InterstitialPopupViewModel::Register(registry);
    StoreInterstitialPopupViewModel::Register(registry);
    StoreOverlayPositionBinding::Register(registry);
    // The entry cells' bonus icons; cells are copied from their templates, so the binding must be creatable.
    if (!registry.Find(typeid(CommodityImageBinding)))
        CommodityImageBinding::Register(registry);
}

// Builds the template for one granted commodity: highlight, icon, quantity and separator, read
// from the StoreCreditItemV3 on the same line. The highlight is added first so that the other
// parts are drawn over it.
engine::GameObject& BuildCreditLine(engine::World& world, engine::GameObject& templates)
{
    auto& line = AddRect(world, templates, "CreditLine", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 46}});
    auto& highlight = AddPanel(world, line, "Highlight", Stretch(), Palette::White);
    highlight.GetGameObject().AddComponent<ColorBinding>().propertyName = "HighlightElementBackgroundColor";
    BindActive(highlight.GetGameObject(), "IsHighlightElement");
    auto& icon = AddRect(world, line, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {8, 0}, {38, 38}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "CommoditySprite";
    // The label begins at 56, which is 10 past the icon's right edge (8 + 38 = 46). Its width is
    // the line's less 64, so it ends 8 before the right edge. Move these numbers together with the
    // icon's.
    AddBoundLabel(world, line, "Quantity", {{0, 0}, {1, 1}, {0, 0.5F}, {56, 0}, {-64, 0}}, "Quantity", 24, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    auto& separator
        = AddPanel(world, line, "Separator", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {-16, 2}}, {0.1F, 0.11F, 0.18F, 0.3F});
    BindActive(separator.GetGameObject(), "ShowSeparator");
    line.AddComponent<StoreCreditItemV3>();
    return line;
}

engine::GameObject& BuildFamilyGiftEntry(engine::World& world, engine::GameObject& templates)
{
    auto& giftEntry = AddRect(world, templates, "FamilyGiftEntry", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 40}});
    auto& giftIcon = AddRect(world, giftEntry, "Icon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {8, 0}, {34, 34}});
    giftIcon.AddComponent<uikit::Image>();
    giftIcon.AddComponent<ImageBinding>().propertyName = "CommoditySprite";
    // Follows the credit line's arithmetic with a smaller icon: the icon ends at 42, the name
    // starts at 50 and stops 8 before the right edge.
    AddBoundLabel(world, giftEntry, "Name", {{0, 0}, {1, 1}, {0, 0.5F}, {50, 0}, {-58, 0}}, "CommodityName", 22,
        Palette::Ink, uikit::TextAnchor::MiddleLeft);
    giftEntry.AddComponent<StoreFamilyGiftEntryViewModel>();
    return giftEntry;
}

// Adds the stamp, countdown, limit and price to a cell's panel and returns the buy button. The
// caller chooses the timer's colour property, while the other property names are fixed, so a view
// model behind such a panel must offer them under these names.
engine::GameObject& BuildSaleAndPrice(engine::World& world, engine::GameObject& panel, const char* timerColorProperty)
{
    // The sale stamp, the limit and the countdown.
    auto& stamp = AddRect(world, panel, "Stamp", {{1, 1}, {1, 1}, {1, 1}, {-8, -56}, {170, 60}});
    stamp.AddComponent<uikit::Image>();
    stamp.AddComponent<ImageBinding>().propertyName = "StampImage";
    BindActive(stamp, "ShowStamp");
    AddBoundLabel(world, stamp, "StampText", Stretch(), "StampText", 26, Palette::White);
    // The display is 64 tall and holds two strips of 30: the countdown at its bottom and the
    // purchase limit at its top, with 4 between them. They have separate flags, so either can show
    // alone without the other moving.
    auto& display = AddRect(world, panel, "Display", {{0, 0}, {0, 0}, {0, 0}, {12, 10}, {330, 64}});
    BindActive(display, "ShowDisplay");
    auto& timer
        = AddPanel(world, display, "Timer", {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 30}}, Palette::White).GetGameObject();
    timer.AddComponent<ColorBinding>().propertyName = timerColorProperty;
    BindActive(timer, "ShouldShowTimer");
    AddBoundLabel(world, timer, "RemainingTime", Stretch(), "RemainingTime", 20, Palette::Ink);
    auto& limit = AddBoundLabel(world, display, "PurchaseLimit", {{0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 30}},
        "PurchaseLimit", 20, Palette::Ink, uikit::TextAnchor::MiddleLeft);
    BindActive(limit.GetGameObject(), "HasPurchaseLimit");

    // The price: real money, bonus rolls or free, the old price above it.
    auto& original = AddBoundLabel(world, panel, "OriginalPrice", {{1, 0}, {1, 0}, {1, 0}, {-16, 88}, {210, 30}},
        "OriginalPrice", 22, Palette::Alert);
    BindActive(original.GetGameObject(), "IsSale");
    // The button covers 12 to 82 above the panel's bottom, which leaves the old price, starting at
    // 88, clear of it. Its own text is empty because the two labels below supply it.
    auto& buy
        = AddButton(world, panel, "Buy", {{1, 0}, {1, 0}, {1, 0}, {-16, 12}, {210, 70}}, "", Palette::Go, "BuyListing");
    // Both labels fill the whole button and use the same flag, one of them inverted, so exactly
    // one price shows at a time.
    auto& price = AddBoundLabel(world, buy, "Price", Stretch(), "Price", 30, Palette::Ink);
    BindActive(price.GetGameObject(), "CostsBonusRolls", true);
    auto& rolls = AddBoundLabel(world, buy, "BonusRollsPrice", Stretch(), "BonusRollsPrice", 30, Palette::Ink);
    BindActive(rolls.GetGameObject(), "CostsBonusRolls");
    return buy;
}

// Builds the bundle cell used for featured and family bundles. The outer object is the shading,
// which carries the height, the view model and the returned reference; the visible panel lies
// inside it.
engine::GameObject& BuildListingCell(engine::World& world, engine::GameObject& templates, const std::string& name)
{
    // Used for the rectangle and for the preferred height. The list sizes its cells by the
    // preferred height, so the two must agree for the cell to keep the proportions laid out here.
    constexpr float Height = 300;
    auto& shading
        = AddPanel(world, templates, name, {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, Height}}, Shade).GetGameObject();
    shading.AddComponent<ColorBinding>().propertyName = "ShadingColor";
    shading.AddComponent<uikit::LayoutElement>().PreferredHeightValue = Height;
    // The panel is 6 smaller than the shading both ways and raised by 3. That leaves 3 of shading
    // at the left and right, none at the top and 6 at the bottom, which reads as a raised card.
    auto& panel = AddPanel(world, shading, "Panel", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 3}, {-6, -6}}, CellBacking)
                      .GetGameObject();
    panel.AddComponent<ColorBinding>().propertyName = "TopBackgroundColor";

    auto& header = AddPanel(world, panel, "Header", TopBand(54), Palette::Sky).GetGameObject();
    header.AddComponent<ColorBinding>().propertyName = "HeaderColor";
    AddBoundLabel(world, header, "DisplayName", {{0, 0}, {1, 1}, {0, 0.5F}, {16, 0}, {-180, 0}}, "DisplayName", 28,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    // The pivot is the banner's bottom edge, placed on the panel's top edge, so its 30 units stand
    // above the cell instead of covering the header.
    auto& featured = AddRect(world, panel, "FeaturedBanner", {{0, 1}, {1, 1}, {0.5F, 0}, {0, 0}, {0, 30}});
    featured.AddComponent<uikit::Image>();
    featured.AddComponent<ImageBinding>().propertyName = "FeaturedBannerImage";
    BindActive(featured, "ShowFeaturedBannerImage");

    auto& icon = AddRect(world, panel, "Icon", {{0, 1}, {0, 1}, {0, 1}, {12, -66}, {84, 84}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "IconImage";
    // The flag says that the picture is missing, hence the inversion: the icon shows while the
    // property is false.
    BindActive(icon, "IsNullIconImage", true);

    // What it grants: the credit lines, then the family gifts of a family bundle.
    auto& contents = AddRect(world, panel, "Contents", {{0, 0}, {1, 1}, {0, 1}, {104, -62}, {-340, -130}});
    // The contents start at 104, which is 8 past the icon (12 + 84), and end 236 before the right
    // edge, clear of the 226 taken by the buy button and its margin (210 + 16).
    auto& contentLayout = contents.AddComponent<uikit::VerticalLayoutGroup>();
    contentLayout.Spacing = 0;
    contentLayout.ChildForceExpandHeight = false;
    contentLayout.ChildControlHeight = false;
    contentLayout.ChildControlWidth = true;
    // The row templates hang on the panel and not inside the contents, where the vertical layout
    // would reserve room for them.
    auto& lineTemplates = AddRect(world, panel, "Templates", Stretch());
    auto& line = BuildCreditLine(world, lineTemplates);
    auto& gift = BuildFamilyGiftEntry(world, lineTemplates);
    // The holder is switched off, not the rows themselves, so the templates stay hidden while
    // their own active flags remain on for the copies made from them.
    lineTemplates.SetActive(false);
    auto& credits = AddRect(world, contents, "Credits", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 140}});
    auto& creditLayout = credits.AddComponent<uikit::VerticalLayoutGroup>();
    creditLayout.ChildForceExpandHeight = false;
    // Row heights come from their rectangles, so the fixed 140 has room for three credit lines of
    // 46 (138). The gift list below works alike: 80 fits two entries of 40.
    creditLayout.ChildControlHeight = false;
    creditLayout.ChildControlWidth = true;
    auto& lines = credits.AddComponent<CollectionBinding>();
    lines.propertyName = "CreditItems";
    lines.itemPrefab = engine::Handle<engine::GameObject>(&line);
    auto& gifts = AddRect(world, contents, "FamilyGifts", {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 80}});
    auto& giftLayout = gifts.AddComponent<uikit::VerticalLayoutGroup>();
    giftLayout.ChildForceExpandHeight = false;
    giftLayout.ChildControlHeight = false;
    giftLayout.ChildControlWidth = true;
    auto& giftList = gifts.AddComponent<CollectionBinding>();
    giftList.propertyName = "FamilyGifts";
    giftList.itemPrefab = engine::Handle<engine::GameObject>(&gift);

    BuildSaleAndPrice(world, panel, "TimerBackingColor");

    // The shine that crosses an enabled listing when it appears.
    auto& shine = AddPanel(world, panel, "Shine", Stretch(), {1, 1, 1, 0.3F}).GetGameObject();
    auto& sweep = shine.AddComponent<ActiveTriggerBinding>();
    // The trigger is found by this tag, so both sides use the view model's constant. The shine
    // switches itself off after half a second and can be triggered again.
    sweep.bindingTag = StoreListingViewModelVeoV3::PlayShineAnimationTrigger;
    sweep._deactivateAfterSeconds = 0.5F;

    // The view model sits on the outermost object, above the parts whose bindings name its
    // properties. The stamp sprite is handed over directly because it is artwork and not listing
    // data.
    auto& cell = shading.AddComponent<StoreListingViewModelVeoV3>();
    cell._defaultStampSprite = GradientSprite(Palette::Alert, {0.62F, 0.1F, 0.12F, 1}, "StoreDefaultStamp");
    return shading;
}

// Builds the cell for single offers, used by the plain listings and the scratchers. Backgrounds
// come first and are drawn lowest, then the icon with its bonuses on the left, the texts in the
// middle, and banners and price on the right.
engine::GameObject& BuildEntryCell(engine::World& world, engine::GameObject& templates, const std::string& name)
{
    constexpr engine::Color Savings {0.16F, 0.45F, 0.2F, 1};
    auto& entry
        = AddPanel(world, templates, name, {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 170}}, CellBacking).GetGameObject();
    entry.AddComponent<ColorBinding>().propertyName = "BackgroundColour";
    // No preferred height is set here, unlike in the listing cell. The view model receives the
    // possible entry heights at the end of this method.
    entry.AddComponent<uikit::LayoutElement>();
    // The backgrounds, tinted by the skin's colour: the skin's own picture when it has one, over it the entry's
    // normal or sale background.
    auto& skinBackground = AddRect(world, entry, "BackgroundSprite", Stretch());
    skinBackground.AddComponent<uikit::Image>();
    skinBackground.AddComponent<ImageBinding>().propertyName = "BackgroundSprite";
    skinBackground.AddComponent<ColorBinding>().propertyName = "BackgroundColour";
    auto& background = AddRect(world, entry, "EntryBackground", Stretch());
    background.AddComponent<uikit::Image>();
    background.AddComponent<ImageBinding>().propertyName = "EntryBackground";
    background.AddComponent<ColorBinding>().propertyName = "BackgroundColour";
    auto& shadow = AddPanel(world, entry, "Shadow", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {0, 6}}, Shade).GetGameObject();
    shadow.AddComponent<ColorBinding>().propertyName = "EntryShadowColor";

    auto& icon = AddRect(world, entry, "Icon", {{0, 1}, {0, 1}, {0, 1}, {10, -12}, {104, 104}});
    icon.AddComponent<uikit::Image>();
    icon.AddComponent<ImageBinding>().propertyName = "Icon";

    // The bonus items under the icon; a tap hands the item's vanity details to the store screen and opens its
    // vanity information (which only a vanity item opens).
    auto& bonuses = AddRect(world, entry, "Bonuses", {{0, 0}, {0, 0}, {0, 0}, {10, 12}, {112, 34}});
    // The row is exactly as wide as its three icons: 3 × 34 plus two gaps of 5 makes 112. Another
    // icon or a larger gap needs a wider rectangle.
    auto& bonusRow = bonuses.AddComponent<uikit::HorizontalLayoutGroup>();
    bonusRow.Spacing = 5;
    bonusRow.ChildForceExpandWidth = false;
    bonusRow.ChildControlWidth = false;
    bonusRow.ChildControlHeight = false;
    BindActive(bonuses, "HasBonusItem");
    // Names count from one and tags from zero: index 0 gives the object "Bonus1", the property
    // "Bonus1Sprite" and the tag "0". Keep both schemes when adding an icon.
    for (int index = 0; index < 3; ++index) {
        const std::string bonusName = "Bonus" + std::to_string(index + 1);
        auto& bonus = AddRect(world, bonuses, bonusName, {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {0, 0}, {34, 34}});
        bonus.AddComponent<uikit::Image>().RaycastTarget = true;
        bonus.AddComponent<CommodityImageBinding>().propertyName = bonusName + "Sprite";
        auto& details = bonus.AddComponent<TapBinding>();
        // The three icons call the same method, and the tag is what tells it which one was tapped.
        details.methodName = "EditVanityInfoPopupInfos";
        details.bindingTag = std::to_string(index);
        auto& open = bonus.AddComponent<TapBinding>();
        open.methodName = "ToggleVanityInfoPopup";
        // A cell drawn outside a store screen has no vanity information to open.
        open.optional = true;
        // The sprite property doubles as the visibility flag, so an item without a sprite hides
        // its icon and the row closes the gap. The old quantity and the item row further down use
        // their own values in the same way.
        BindActive(bonus, bonusName + "Sprite");
    }

    // The texts beside the icon, one under the other: the name, the quantity with its commodity and a sale's old
    // quantity, the extra credits, the granted item's picture and name (all in the skin's text colour: its red
    // extra-value colour does not read on every skin), a sale's discount and the main storefront's countdown.
    auto& texts = AddRect(world, entry, "Texts", {{0, 0}, {1, 1}, {0, 1}, {132, -6}, {-362, -12}});
    // The column starts at 132, past the icon that ends at 114, and stops 230 before the right
    // edge, 20 clear of the buy button (200 + 10). Hidden lines take no room in the layout, so the
    // lines below them move up.
    auto& textLayout = texts.AddComponent<uikit::VerticalLayoutGroup>();
    textLayout.Spacing = 1;
    textLayout.ChildForceExpandHeight = false;
    textLayout.ChildControlHeight = true;
    textLayout.ChildControlWidth = true;
    // Makes a horizontal line for the text column. The rectangle passed in is a placeholder, since
    // the layouts decide the size.
    const auto row = [&world](engine::GameObject& parent, const char* rowName, float spacing) -> engine::GameObject& {
        auto& made = AddRect(world, parent, rowName, Stretch());
        auto& layout = made.AddComponent<uikit::HorizontalLayoutGroup>();
        layout.Spacing = spacing;
        layout.ChildForceExpandWidth = false;
        // Rows as tall as their texts (the column's spare height stays below them), their texts on one base line.
        layout.ChildForceExpandHeight = false;
        layout.ChildAlignment = uikit::TextAnchor::LowerLeft;
        layout.ChildControlWidth = true;
        layout.ChildControlHeight = true;
        return made;
    };
    const auto label = [&world](engine::GameObject& parent, const char* labelName, const char* property, int size,
                           engine::Color color, const char* colorProperty) -> uikit::Text& {
        auto& text
            = AddBoundLabel(world, parent, labelName, Stretch(), property, size, color, uikit::TextAnchor::MiddleLeft);
        // A null colour property keeps the fixed colour, as for the quantity's sprite and the
        // discount. Otherwise the passed colour is just the one shown until the binding sets its
        // own.
        if (colorProperty)
            text.GetGameObject().AddComponent<ColorBinding>().propertyName = colorProperty;
        return text;
    };
    auto& names = row(texts, "Names", 8);
    label(names, "ListingName", "ListingName", 30, Palette::Ink, "EntryTextColor");
    label(names, "ListingNameType", "ListingNameType", 22, Palette::Ink, "EntryTextColor");
    auto& quantities = row(texts, "Quantities", 8);
    label(quantities, "QuantitySprite", "QuantitySprite", 28, Palette::Ink, nullptr);
    label(quantities, "Quantity", "Quantity", 28, Palette::Ink, "EntryTextColor");
    auto& oldQuantity = label(quantities, "OriginalQuantity", "OriginalQuantity", 22, Palette::Alert, "EntryTextColor");
    BindActive(oldQuantity.GetGameObject(), "OriginalQuantity");
    auto& extra = label(texts, "ExtraCredits", "ExtraCredits", 20, Savings, "EntryTextColor");
    extra.SetAlignment(uikit::TextAnchor::UpperLeft);
    BindActive(extra.GetGameObject(), "HasExtraCreditsInfo");
    auto& item = row(texts, "Item", 6);
    BindActive(item, "ItemSprite");
    auto& itemSprite = AddRect(world, item, "ItemSprite", Stretch());
    itemSprite.AddComponent<uikit::Image>();
    itemSprite.AddComponent<ImageBinding>().propertyName = "ItemSprite";
    // The row controls its children's sizes, so the picture needs preferred values of its own to
    // appear as a 30 by 30 square beside the name.
    auto& itemSize = itemSprite.AddComponent<uikit::LayoutElement>();
    itemSize.PreferredWidthValue = 30;
    itemSize.PreferredHeightValue = 30;
    label(item, "ItemName", "ItemName", 20, Palette::Ink, "EntryTextColor");
    auto& discount = label(texts, "Discount", "DiscountedTextValue", 20, Palette::Alert, nullptr);
    BindActive(discount.GetGameObject(), "ShouldShowLimitedTime");
    auto& timer = label(texts, "RemainingTime", "RemainingTime", 20, Palette::Ink, "TimerColor");
    BindActive(timer.GetGameObject(), "ShouldShowTimer");

    // The banners: the server's text, else limited time for a sale, else the best value.
    const RectSpec tag {{1, 1}, {1, 1}, {1, 1}, {-10, -8}, {200, 34}};
    // The three banners share one rectangle in the top right corner, so their flags have to
    // exclude one another. This one alone binds its colour; the other two have fixed texts and a
    // fixed red.
    auto& banner = AddPanel(world, entry, "Banner", tag, Palette::Alert).GetGameObject();
    banner.AddComponent<ColorBinding>().propertyName = "BadgeColor";
    BindActive(banner, "ShouldBannerTextShow");
    AddBoundLabel(world, banner, "Text", Stretch(), "BannerText", 20, Palette::White);
    auto& limited = AddPanel(world, entry, "LimitedTime", tag, Palette::Alert).GetGameObject();
    BindActive(limited, "ShouldShowLimitedTimeBanner");
    AddLabel(world, limited, "Text", Stretch(), "LIMITED TIME", 20, Palette::White);
    auto& best = AddPanel(world, entry, "BestValue", tag, Palette::Alert).GetGameObject();
    BindActive(best, "ShouldShowBestValueBanner");
    AddLabel(world, best, "Text", Stretch(), "BEST VALUE", 20, Palette::White);
    // Starts 46 below the top, 4 under the banners, which end at 42 (8 + 34). The inverted flag
    // hides it while the limited-time banner shows.
    auto& savings = AddBoundLabel(
        world, entry, "Savings", {{1, 1}, {1, 1}, {1, 1}, {-10, -46}, {200, 28}}, "SavingsText", 22, Savings);
    BindActive(savings.GetGameObject(), "ShouldShowLimitedTimeBanner", true);

    // The price and the old price.
    auto& buy
        = AddButton(world, entry, "Buy", {{1, 0}, {1, 0}, {1, 0}, {-10, 14}, {200, 64}}, "", Palette::Go, "BuyListing");
    // The button covers 14 to 78 above the bottom edge and the old price begins at 80, so a taller
    // button would run into it.
    AddBoundLabel(world, buy, "Price", Stretch(), "DisplayPrice", 28, Palette::Ink);
    AddBoundLabel(world, entry, "OriginalPrice", {{1, 0}, {1, 0}, {1, 0}, {-10, 80}, {200, 26}}, "OriginalPrice", 20,
        Palette::Alert);

    auto& cell = entry.AddComponent<StorefrontEntryViewModelVeoV3>();
    // Flat artwork until the real backgrounds exist: white shading, so the skin's colour shows through.
    cell._normalBackground = GradientSprite(Palette::White, {0.9F, 0.9F, 0.9F, 1}, "StoreEntryBackground");
    cell._onSaleBackground = GradientSprite(Palette::White, {0.84F, 0.78F, 0.7F, 1}, "StoreEntrySaleBackground");
    cell._misteryDazuSprite = CommoditySpriteSheets::ImageSprite("MisteryDazu", 64);
    // Equal to the 170 of the entry's rectangle at the top of this method, so change them
    // together. The larger values leave more height for the same parts, whose positions hang on
    // the cell's edges.
    cell._normalEntryHeight = 170;
    cell._withAdsEntryHeight = 170;
    cell._expandedEntryHeight = 236;
    cell._noBonusCardHeight = 210;
    return entry;
}

namespace {

// The marquee of promotions with its banner template.
void BuildMarquee(engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& marquee = AddRect(world, parent, "Marquee", spec);
    // This flag is not one of the marquee's registered properties, so it has to come from the
    // store screen above it. The list inside is bound to the marquee's own view model, added at
    // the end.
    BindActive(marquee, "ShouldShowMarquee");
    auto& templates = AddRect(world, marquee, "Templates", Stretch());
    auto& banner = AddButton(world, templates, "PromoBanner", {{0, 0}, {0, 1}, {0, 0.5F}, {0, 0}, {320, 0}}, "",
        Palette::Gold, "OnClickPromo");
    AddBoundLabel(world, banner, "Title", Stretch(), "Title", 26, Palette::Ink);
    // The row controls widths without stretching its children, so this preferred width is what
    // makes a banner 320 wide. The height follows the row.
    banner.AddComponent<uikit::LayoutElement>().PreferredWidthValue = 320;
    banner.AddComponent<StorePromoBannerViewModel>();
    templates.SetActive(false);
    auto& row = AddRect(world, marquee, "Promos", Stretch());
    auto& layout = row.AddComponent<uikit::HorizontalLayoutGroup>();
    layout.Spacing = 10;
    layout.ChildForceExpandWidth = false;
    layout.ChildControlWidth = true;
    layout.ChildControlHeight = true;
    auto& promos = row.AddComponent<CollectionBinding>();
    promos.propertyName = "StorePromos";
    promos.itemPrefab = engine::Handle<engine::GameObject>(&banner);
    // Added once the list and its banner template are complete, so the view model's first
    // announcement finds a binding that can already make banners.
    marquee.AddComponent<StorePromoMarqueeViewModel>();
}

// The earn buttons under the lists: a rewarded video for the storefront's commodity and the offerwall.
void BuildEarnButtons(engine::World& world, engine::GameObject& parent)
{
    auto& earn = AddRect(world, parent, "Earn", BottomBand(80, 16));
    // Hides the whole band when there is nothing to earn; the buttons have flags of their own on
    // top of that.
    BindActive(earn, "IsAnyEarningAvailable");
    auto& video = AddButton(world, earn, "WatchVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        Palette::Paper, "WatchVideo");
    video.AddComponent<ColorBinding>().propertyName = "WatchVideoButtonColor";
    AddBoundLabel(world, video, "Text", Stretch(), "IncentivizedVideoButtonText", 26, Palette::White);
    BindActive(video, "ShowBonusRollOrMazeVideoButton");
    // Takes the same left half and calls the same method as the button above, differing in its
    // text and flag. The two flags are what keeps one from covering the other.
    auto& scratcher = AddButton(world, earn, "ScratcherVideo", {{0, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        Palette::Paper, "WatchVideo");
    scratcher.AddComponent<ColorBinding>().propertyName = "WatchVideoButtonColor";
    AddBoundLabel(world, scratcher, "Text", Stretch(), "EarnScratchersText", 26, Palette::White);
    BindActive(scratcher, "ShowScratcherVideoButton");
    // Anchored to the right half, so it keeps its place and width when no video is offered.
    auto& offerwall = AddButton(world, earn, "Offerwall", {{0.5F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "",
        Palette::Gold, "VisitOfferwall");
    AddBoundLabel(world, offerwall, "Text", Stretch(), "OfferwallButtonText", 26, Palette::Ink);
    BindActive(offerwall, "IsOfferwallAvailable");
}

// The store's body: title, message, tabs, the lists with their cells, the overlay, the vanity information, the
// earn buttons; the main store also shows the marquee.
void BuildStoreBody(engine::World& world, engine::GameObject& root, bool popup)
{
    // The skins are set before the component wakes.
    auto& skinsObject = world.CreateGameObject("StoreStaticSkins");
    skinsObject.SetActive(false);
    skinsObject.SetParent(&root);
    skinsObject.AddComponent<StoreStaticSkins>()._storeStaticSkins = BuildDefaultStoreSkins();
    skinsObject.SetActive(true);
    // Added before the other visible parts, so it is drawn behind them. Parts added later in this
    // method lie on top of earlier ones.
    auto& backing = AddPanel(world, root, "Backing", Stretch(), Palette::White);
    backing.SetSprite(GradientSprite(Palette::Sky, Palette::Deep, "StoreBacking"));

    AddBoundLabel(world, root, "TitleText", TopBand(90, 10), "TitleText", 50, Palette::Gold);
    auto& info = AddPanel(world, root, "AdditionalInfo", TopBand(90, 100), Palette::Paper).GetGameObject();
    AddBoundLabel(
        world, info, "Text", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-40, -10}}, "AdditionalInfo", 26, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    BindActive(info, "ShouldShowAdditionalInfo");

    // The storefront tabs.
    auto& tabs = AddRect(world, root, "Tabs", TopBand(64, 196));
    // The tabs are anchored to thirds of the row, so a hidden one leaves its space empty and the
    // others do not shift. This tab has no flag and stays visible.
    AddButton(world, tabs, "BonusRolls", {{0, 0}, {0.33F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}}, "Bonus Rolls",
        Palette::Gold, "ShowBonusRolls");
    auto& scratchers = AddButton(world, tabs, "Scratchers", {{0.33F, 0}, {0.66F, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Scratchers", Palette::Paper, "OpenScratchers");
    BindActive(scratchers, "ShowScratcherIcon");
    auto& mazeCoins = AddButton(world, tabs, "MazeCoins", {{0.66F, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-16, 0}},
        "Maze Coins", Palette::Paper, "ShowMazeCoins");
    BindActive(mazeCoins, "IsMazeActive");

    // The running height below the fixed bands: title from 10 to 100, message from 100 to 190,
    // tabs from 196 to 260. The marquee then takes 70 and a gap of 10, so the lists start at 350
    // in a full-screen store and at 270 in a popup.
    float top = 270;
    if (!popup) {
        BuildMarquee(world, root, TopBand(70, top));
        top += 80;
    }

    // Both cells are built once and shared by the lists: the bundle cell by featured and family
    // bundles, the entry cell by plain listings and scratchers. A change to a template therefore
    // shows in two lists.
    auto& templates = AddRect(world, root, "Templates", Stretch());
    auto& entryCell = BuildEntryCell(world, templates, "EntryCell");
    auto& bundleCell = BuildListingCell(world, templates, "BundleCell");
    templates.SetActive(false);

    // One scrolling column: the featured and family bundles, the plain listings (not on the scratchers storefront),
    // the scratchers in the server's order.
    auto& column = AddRect(world, root, "Listings", {{0, 0}, {1, 1}, {0.5F, 1}, {0, -top}, {-32, -top - 110}});
    // With top at 350 the column begins 350 down and is 460 shorter than the screen, so 110 stays
    // free at the bottom. The earn buttons need 96 of that (16 + 80).
    auto& columnLayout = column.AddComponent<uikit::VerticalLayoutGroup>();
    columnLayout.Spacing = 12;
    columnLayout.ChildForceExpandHeight = false;
    // The lists set their own height through their fitters. If the column controlled it as well,
    // two components would compete for the same value.
    columnLayout.ChildControlHeight = false;
    columnLayout.ChildControlWidth = true;
    auto& featured = AddList(world, column, "FeaturedBundles", "FeaturedBundles", bundleCell);
    BindActive(featured, "ShowFeaturedBundles");
    auto& family = AddList(world, column, "FamilyBundles", "FamilyBundles", bundleCell);
    BindActive(family, "ShowFamilyBundles");
    // This list has no visibility flag, so what it shows depends on its collection alone. With no
    // listings it has no cells and shrinks to nothing.
    AddList(world, column, "NonScratcherListings", "NonScratcherStoreListings", entryCell);
    auto& scratcherList = AddList(world, column, "ScratcherListings", "Listings", entryCell);
    BindActive(scratcherList, "ShowNewScratchersStore");

    BuildEarnButtons(world, root);

    // The overlay the store screen places at its published point.
    auto& overlay = AddRect(world, root, "Overlay", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 60}});
    overlay.AddComponent<StoreOverlayPositionBinding>().propertyName = "OverlayPosition";

    // The vanity item's information, toggled by the entry cells' info button.
    auto& vanityInfo = AddPanel(world, root, "VanityInfoPopup", Centered(560, 260), Palette::Paper).GetGameObject();
    AddBoundLabel(world, vanityInfo, "ItemName", TopBand(80, 20), "PopupItemName", 36, Palette::Ink);
    // Closing calls the same toggle that opens the panel, so the panel's state lives in the store
    // screen's flag and not in this object.
    AddButton(world, vanityInfo, "Close", BottomBand(70, 20), "OK", Palette::Go, "ToggleVanityInfoPopup");
    BindActive(vanityInfo, "IsVanityInfoPopupActivated");

    auto& close = AddButton(
        world, root, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {-12, -12}, {72, 72}}, "X", Palette::Paper, "Dismiss");
    BindActive(close, "IsPopup");
}

} // namespace

// Adds the screen's view model after the body and sets its storefront flag straight away, before a
// frame can run. The body is built in its full-screen form whatever the flag says, so a secondary
// storefront gets the marquee object too.
StorefrontViewModelVeoV3& BuildStorefront(engine::World& world, engine::GameObject& root, bool main)
{
    BuildStoreBody(world, root, false);
    auto& screen = root.AddComponent<StorefrontViewModelVeoV3>();
    screen._isMainStorefront = main;
    return screen;
}

StorefrontPopupViewModelVeoV3& BuildStorefrontPopup(engine::World& world, engine::GameObject& root)
{
    // The dimmed panel catches taps, so they do not reach what lies behind the popup. The contents
    // are added later and stay tappable above it.
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    auto& contents = AddRect(world, root, "Contents", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-24, -60}});
    BuildStoreBody(world, contents, true);
    // The popup's own rewarded videos, above the earn buttons.
    auto& ads = AddRect(world, contents, "PopupAds", BottomBand(70, 104));
    // Both video buttons stretch over the same band, so their two flags decide which one the
    // player sees.
    auto& rolls
        = AddButton(world, ads, "WatchBonusRollsAd", Stretch(), "", Palette::Gold, "WatchIncentivizedBonusRollsAd");
    AddBoundLabel(world, rolls, "Text", Stretch(), "IncentivizedBonusRollsAdButtonText", 26, Palette::Ink);
    BindActive(rolls, "ShowIncentivizedAdButton");
    auto& coins
        = AddButton(world, ads, "WatchMazeCoinsAd", Stretch(), "", Palette::Gold, "WatchIncentivizedMazeCoinsAd");
    AddBoundLabel(world, coins, "Text", Stretch(), "IncentivizedMazeCoinsAdButtonText", 26, Palette::Ink);
    BindActive(coins, "ShowIncentivizedMazeCoinsAdButton");
    // The contents get a plain view model of their own while the popup's sits on the root beside
    // the dimmed panel. The handle joins the two, so the popup can address its contents apart from
    // the backdrop.
    auto& body = contents.AddComponent<ViewModel>();
    auto& popup = root.AddComponent<StorefrontPopupViewModelVeoV3>();
    popup._contents = engine::Handle<ViewModel>(&body);
    return popup;
}

InterstitialPopupViewModel& BuildInterstitialPopup(engine::World& world, engine::GameObject& root, bool store)
{
    AddPanel(world, root, "Dim", Stretch(), Dim).RaycastTarget = true;
    // The store form is 120 taller to hold the price. The picture uses the top 590 (30 + 560),
    // which leaves 310 of 900, enough for the button from 60 to 170 and the old price from 190 to
    // 240.
    auto& card = AddPanel(world, root, "Card", Centered(640, store ? 900 : 780), Palette::Paper).GetGameObject();
    auto& picture = AddRect(world, card, "Picture", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -30}, {-60, 560}});
    auto& placeholder = AddPanel(world, picture, "NoPicture", Stretch(), {0.85F, 0.84F, 0.8F, 1}).GetGameObject();
    // The placeholder and the picture fill the same area and use one flag in opposite senses, so
    // the grey panel stands in until the image has loaded.
    BindActive(placeholder, "IsLoaded", true);
    auto& image = AddRect(world, picture, "Image", Stretch());
    image.AddComponent<uikit::Image>();
    image.AddComponent<ImageBinding>().propertyName = "InsterstitialImage";
    BindActive(image, "IsLoaded");
    AddButton(world, card, "Dismiss", {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {80, 80}}, "X", Palette::Alert, "Dismiss");
    if (store) {
        AddBoundLabel(world, card, "OriginalPrice", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 190}, {400, 50}},
            "OriginalPrice", 30, Palette::Alert);
        auto& buy = AddButton(
            world, card, "Buy", {{0.5F, 0}, {0.5F, 0}, {0.5F, 0}, {0, 60}, {420, 110}}, "", Palette::Go, "BuyListing");
        AddBoundLabel(world, buy, "Price", Stretch(), "LocalizedPrice", 40, Palette::Ink);
        // Returned through the base type, so a caller handles both forms alike. Exactly one view
        // model is added to the root, chosen by the same flag that added the price.
        return root.AddComponent<StoreInterstitialPopupViewModel>();
    }
    return root.AddComponent<InterstitialPopupViewModel>();
}

} // namespace StoreScreenScene

} // namespace ruvo::ui
